#include "modes/character/arena/arena_props.h"

#include <array>

#include "engine/model/solids.h"

namespace game {
namespace {

struct KindInfo {
    PropKind kind;
    const char* name;
    /// Across x and along z unturned, and the height; a height of 0 lies flat.
    Vec3 size;
};

constexpr std::array<KindInfo, 8> kKinds{{
    {PropKind::Rug, "rug", {2.8f, 0, 1.9f}},
    {PropKind::RoundRug, "roundRug", {2.2f, 0, 2.2f}},
    {PropKind::Blocks, "blocks", {1.1f, 1.35f, 0.6f}},
    {PropKind::ToyBox, "toyBox", {1.42f, 0.85f, 0.82f}},
    {PropKind::Ball, "ball", {0.8f, 0.8f, 0.8f}},
    {PropKind::Rings, "rings", {0.7f, 1.0f, 0.7f}},
    {PropKind::Car, "car", {1.3f, 0.8f, 0.8f}},
    {PropKind::Teddy, "teddy", {0.8f, 1.05f, 0.75f}},
}};

const KindInfo& InfoOf(PropKind kind) {
    return kKinds[static_cast<size_t>(kind)];
}

// The design's palette, in the bright tones that a toy is painted in.
const Color kRed = Color::Hex(0xE5304F);
const Color kBlue = Color::Hex(0x5B6FD8);
const Color kSky = Color::Hex(0x8FD0F2);
const Color kGreen = Color::Hex(0x21B67D);
const Color kYellow = Color::Hex(0xFFD23F);
const Color kOrange = Color::Hex(0xFF9A2E);
const Color kPurple = Color::Hex(0xB07FDA);
const Color kPink = Color::Hex(0xF7A9B8);
const Color kCream = Color::Hex(0xFFF3DC);
const Color kFur = Color::Hex(0xD9A566);
const Color kInk = Color::Hex(0x4A4F6A);

MeshPart Block(Vec3 size, float bevel, Vec3 centre, Color color) {
    MeshPart shape = bevel > 0 ? solid::BevelledBox(size, bevel) : solid::Box(size);
    return shape.Moved(centre).Tinted(color);
}

MeshPart Disc(float radius, float height, Vec3 centre, Color color, int segments = 12, float bevel = 0) {
    return solid::Cylinder(radius, height, segments, bevel, 1).Moved(centre).Tinted(color);
}

MeshPart Ball(float radius, Vec3 centre, Color color, Vec3 scale = Vec3(1), int segments = 8) {
    return solid::Placed(solid::Sphere(radius, segments), centre, kNoRotation, scale).Tinted(color);
}

/// The rugs lie above the play mat, so that one laid over it never fights it for depth; each from its top
/// layer down, so that the floor draws what is covered no more than once.
std::vector<MeshPart> Rug() {
    return {Block({2.5f, 0.026f, 0.14f}, 0, {0, 0.013f, -0.45f}, kCream),
            Block({2.5f, 0.026f, 0.14f}, 0, {0, 0.013f, 0.45f}, kCream),
            Block({2.5f, 0.024f, 1.6f}, 0, {0, 0.012f, 0}, kSky),
            Block({2.8f, 0.02f, 1.9f}, 0, {0, 0.01f, 0}, kBlue)};
}

std::vector<MeshPart> RoundRug() {
    return {Disc(0.35f, 0.026f, {0, 0.013f, 0}, kPink, 8), Disc(0.9f, 0.024f, {0, 0.012f, 0}, kYellow, 12),
            Disc(1.1f, 0.02f, {0, 0.01f, 0}, kOrange, 12)};
}

// The toys that stand are a few hundred triangles at most: each costs its triangles every frame that it is in
// view, so only the part that catches the eye first is rounded.

/// Two cubes, a brick across them and a roof on top: the first house a child builds.
std::vector<MeshPart> Blocks() {
    const std::array<Vec2, 3> roof{Vec2(-0.46f, 0), Vec2(0.46f, 0), Vec2(0, 0.42f)};
    return {Block(Vec3(0.52f), 0, {-0.28f, 0.26f, 0}, kRed), Block(Vec3(0.52f), 0, {0.28f, 0.26f, 0}, kBlue),
            Block({1.08f, 0.4f, 0.56f}, 0.05f, {0, 0.72f, 0}, kYellow),
            solid::Extrusion(roof, 0.5f).Moved({0, 0.92f, 0}).Tinted(kGreen)};
}

std::vector<MeshPart> ToyBox() {
    const Quat front = FromEuler({90, 0, 0});
    return {
        Block({1.36f, 0.7f, 0.76f}, 0.06f, {0, 0.35f, 0}, kOrange),
        Block({1.42f, 0.14f, 0.82f}, 0, {0, 0.77f, 0}, kGreen),
        solid::Placed(solid::Cylinder(0.16f, 0.04f, 8), {0, 0.38f, 0.39f}, front, Vec3(1)).Tinted(kYellow),
        solid::Placed(solid::Cylinder(0.07f, 0.05f, 6), {0, 0.38f, 0.4f}, front, Vec3(1)).Tinted(kRed)};
}

std::vector<MeshPart> BigBall() {
    return {Ball(0.4f, {0, 0.4f, 0}, kBlue, Vec3(1), 10), Disc(0.405f, 0.1f, {0, 0.4f, 0}, kYellow, 10)};
}

/// Rings of four sizes on a peg, the largest at the foot.
std::vector<MeshPart> Rings() {
    std::vector<MeshPart> parts{Disc(0.34f, 0.1f, {0, 0.05f, 0}, kPurple, 8),
                                Disc(0.06f, 0.75f, {0, 0.47f, 0}, kCream, 6)};
    const std::array<Color, 4> colors{kRed, kOrange, kYellow, kGreen};
    for (int i = 0; i < 4; ++i)
        parts.push_back(
            Disc(0.32f - 0.05f * i, 0.15f, {0, 0.175f + 0.15f * i, 0}, colors[static_cast<size_t>(i)], 8));
    parts.push_back(Ball(0.1f, {0, 0.9f, 0}, kBlue, Vec3(1), 6));
    return parts;
}

std::vector<MeshPart> Car() {
    std::vector<MeshPart> parts{Block({1.25f, 0.32f, 0.62f}, 0.08f, {0, 0.32f, 0}, kRed),
                                Block({0.7f, 0.3f, 0.54f}, 0, {-0.08f, 0.62f, 0}, kCream),
                                Block({0.66f, 0.13f, 0.56f}, 0, {-0.08f, 0.64f, 0}, kSky)};
    const Quat axle = FromEuler({90, 0, 0});
    for (const float x : {-0.38f, 0.38f}) {
        for (const float z : {-0.33f, 0.33f})
            parts.push_back(
                solid::Placed(solid::Cylinder(0.17f, 0.12f, 6), {x, 0.17f, z}, axle, Vec3(1)).Tinted(kInk));
    }
    return parts;
}

/// Sitting up against what is behind it, looking out along +z.
std::vector<MeshPart> Teddy() {
    std::vector<MeshPart> parts{
        Ball(0.3f, {0, 0.34f, 0}, kFur, {1, 1.1f, 0.9f}),
        Ball(0.24f, {0, 0.78f, 0.02f}, kFur),
        Ball(0.1f, {0, 0.73f, 0.22f}, kCream, {1, 0.8f, 0.8f}, 6),
        Ball(0.035f, {0, 0.76f, 0.3f}, kInk, Vec3(1), 4),
    };
    for (const float side : {-1.0f, 1.0f}) {
        parts.push_back(Ball(0.09f, {side * 0.17f, 0.97f, 0}, kFur, Vec3(1), 6));
        parts.push_back(Ball(0.03f, {side * 0.08f, 0.84f, 0.21f}, kInk, Vec3(1), 4));
        // Arms and legs as stretched balls, cheaper than capsules and as soft.
        parts.push_back(solid::Placed(solid::Sphere(0.1f, 6), {side * 0.3f, 0.4f, 0.08f},
                                      FromEuler({20, 0, side * 25}), {1, 2, 1})
                            .Tinted(kFur));
        parts.push_back(
            solid::Placed(solid::Sphere(0.11f, 6), {side * 0.15f, 0.1f, 0.22f}, kNoRotation, {1, 1, 1.8f})
                .Tinted(kFur));
    }
    return parts;
}

std::vector<MeshPart> PartsOf(PropKind kind) {
    switch (kind) {
        case PropKind::Rug:
            return Rug();
        case PropKind::RoundRug:
            return RoundRug();
        case PropKind::Blocks:
            return Blocks();
        case PropKind::ToyBox:
            return ToyBox();
        case PropKind::Ball:
            return BigBall();
        case PropKind::Rings:
            return Rings();
        case PropKind::Car:
            return Car();
        case PropKind::Teddy:
            return Teddy();
    }
    return {};
}

} // namespace

std::optional<PropKind> ArenaProp::Named(std::string_view name) {
    for (const KindInfo& info : kKinds) {
        if (name == info.name) return info.kind;
    }
    return std::nullopt;
}

std::string ArenaProp::Names() {
    std::string names;
    for (const KindInfo& info : kKinds) names += (names.empty() ? "" : ", ") + std::string(info.name);
    return names;
}

bool ArenaProp::IsSolid() const {
    return InfoOf(kind).size.y > 0;
}

Vec3 ArenaProp::Size() const {
    const Vec3 size = InfoOf(kind).size;
    return turn % 180 == 0 ? size : Vec3(size.z, size.y, size.x);
}

std::vector<MeshPart> arena_props::Parts(const ArenaProp& prop) {
    const Quat turn = FromEuler({0, static_cast<float>(prop.turn), 0});
    std::vector<MeshPart> parts = PartsOf(prop.kind);
    for (MeshPart& part : parts) part = solid::Placed(std::move(part), prop.at, turn, Vec3(1));
    return parts;
}

} // namespace game
