/*
 * Builds screws as single meshes with their colours in the vertices, and keeps one for each look.
 * ScrewMesh finds the skin and calls Build when a look is new. Build turns profiles on a lathe,
 * bends the head and rim into the lobed HeadShape, then lays a glint and a recess on top. Profile
 * heights become depth, with negative values towards the viewer, so the head is at the negative
 * end and the shank at the positive one. StarOutline shares the star's shape with flat drawings.
 */
#include "puzzle/look/screw_mesh.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/mesh_builders.h"
#include "puzzle/level/layout.h"
#include "puzzle/look/skin_data.h"

namespace game {
namespace {

constexpr float kRadius = layout::kScrewRadius;
constexpr int kRoundSegments = 24;

/// The outline of a head, as a radius for each direction.
struct HeadShape {
    int lobes = 0;
    float dip = 0;
    float pinch = 1;

    // A whole number of segments for each lobe, so that all lobes come out alike. The star gets 5
    // * 8 = 40.
    int Segments() const { return lobes == 0 ? kRoundSegments : lobes * (lobes <= 6 ? 8 : 4); }

    /// About 1. There is a lobe at angle 0.
    float Reach(float angle) const {
        // Zero on a lobe and one midway between two. For the star the second factor below is 1.23,
        // so its tips reach 1.23 and its valleys 0.63 * 1.23 = 0.78. The lower limit matters
        // because pow gives NaN for a negative base with a fractional exponent.
        const float valley = std::max(0.5f - 0.5f * std::cos(lobes * angle), 0.0f);
        return (1 - dip * std::pow(valley, pinch)) * (1 + dip * 0.5f / pinch);
    }

    Vec2 Point(float angle) const { return Reach(angle) * Vec2(std::cos(angle), std::sin(angle)); }

    /// Bends something round into this shape.
    MeshPart Applied(MeshPart part) const {
        constexpr float kNudge = 0.05f; // Radians.
        for (MeshVertex& vertex : part.vertices) {
            const float angle = std::atan2(vertex.position.y, vertex.position.x);
            // The tangent, estimated from two points close by. Turned clockwise by a quarter it
            // points outwards, and it takes over the old normal's length in the plane, so the
            // normal keeps its tilt.
            const Vec2 along = glm::normalize(Point(angle + kNudge) - Point(angle - kNudge));
            vertex.position = {Vec2(vertex.position) * Reach(angle), vertex.position.z};
            vertex.normal = {Vec2(along.y, -along.x) * glm::length(Vec2(vertex.normal)), vertex.normal.z};
        }
        // Brings the lobe at angle 0 to the top. StarOutline makes the same quarter turn by hand.
        return part.Rotated(FromEuler({0, 0, 90}));
    }
};

constexpr HeadShape kStarShape{.lobes = 5, .dip = 0.37f, .pinch = 0.8f};

std::vector<Vec2> Spokes(int count, float length, float halfWidth) {
    // How far out the edges of neighbouring arms meet: for four arms tan(45 degrees) is 1, so it
    // equals the half width. Each arm adds its right inner corner, right shoulder, two tip corners
    // and left shoulder; its left inner corner is the next arm's first point.
    const float hub = halfWidth / std::tan(kPi / count);
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float angle = kPi / 2 + 2 * kPi * i / count;
        const Vec2 out(std::cos(angle), std::sin(angle));
        const Vec2 side = Vec2(-out.y, out.x) * halfWidth;
        const Vec2 shoulder = out * (length - halfWidth * 0.6f);
        points.insert(points.end(), {out * hub - side, shoulder - side, out * length - side * 0.45f,
                                     out * length + side * 0.45f, shoulder + side});
    }
    return points;
}

std::vector<Vec2> Heart() {
    constexpr int kCorners = 20;
    std::vector<Vec2> points;
    for (int i = 0; i < kCorners; ++i) {
        const float t = 2 * kPi * i / kCorners;
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // An odd whole power keeps the sine's sign, which gives the heart its left half.
        points.push_back(Vec2(16 * std::pow(std::sin(t), 3.0f), y + 1.5f) * (kRadius / 30));
    }
    return points;
}

std::vector<MeshPart> RecessParts(Recess recess) {
    switch (recess) {
        case Recess::Cross:
            return {FlatPolygon(Spokes(4, kRadius * 0.56f, kRadius * 0.135f))};
        case Recess::Wings:
            return {FlatPolygon(Spokes(3, kRadius * 0.6f, kRadius * 0.15f))};
        case Recess::Slot:
            return {FlatPolygon(RoundedRectOutline(Vec2(1.4f, 0.3f) * kRadius, kRadius, 2))};
        case Recess::Socket:
            return {FlatPolygon(CircleOutline(kRadius * 0.45f, 6))};
        case Recess::Diamond:
            return {FlatPolygon(CircleOutline(kRadius * 0.48f, 4))};
        case Recess::Eye:
            return {FlatPolygon(CircleOutline(kRadius * 0.32f, 14))};
        case Recess::Heart:
            return {FlatPolygon(Heart())};
        case Recess::Dots:
            // The dots need several parts, so they are built below the switch.
            break;
    }
    std::vector<MeshPart> dots;
    for (const Vec2 center : CircleOutline(kRadius * 0.35f, 4)) {
        dots.push_back(FlatPolygon(CircleOutline(kRadius * 0.16f, 8)).Moved({center, 0}));
    }
    return dots;
}

std::vector<Vec2> FivePointedStar(float radius) {
    std::vector<Vec2> points = CircleOutline(radius, 10);
    for (size_t i = 0; i < points.size(); ++i) {
        points[i] = Vec2(-points[i].y, points[i].x) * (i % 2 == 0 ? 1 : 0.46f);
    }
    return points;
}

MeshPart Shank() {
    constexpr int kThreads = 4;
    constexpr float kPitch = 0.055f;
    std::vector<Vec2> profile;
    // Core and thread radii take turns, half a pitch apart, which gives zigzag rings rather than a
    // true spiral. The point added afterwards closes the tip at radius zero.
    for (int i = 0; i <= 2 * kThreads; ++i)
        profile.emplace_back(i % 2 == 0 ? 0.034f : 0.05f, kPitch * (1 + i) / 2);
    profile.emplace_back(0, profile.back().y + kPitch);
    return Lathe(profile, 7, 180).Tinted(Color::Hex(0xC4CDE4));
}

/// The light comes from the upper left.
constexpr Vec2 kTowardsLight{-0.45f, 0.89f};

/// Lighting only darkens a vertex's colour, so the side that faces the light is made paler here.
MeshPart Sunlit(MeshPart part, Color color) {
    for (MeshVertex& vertex : part.vertices) {
        // Roughly -1 to 1 across the head. With the 0.3 added, the middle is lightened by 0.06 and
        // the edge facing the light by about 0.26, while the far side keeps its plain colour.
        const float facing = glm::dot(Vec2(vertex.position) / kRadius, kTowardsLight);
        vertex.color = color.Lighter(0.2f * std::max(facing + 0.3f, 0.0f));
    }
    return part;
}

/// A crescent of reflected light just inside this radius.
MeshPart Glint(float radius, float gloss) {
    constexpr int kSteps = 6;
    std::vector<Vec2> outline;
    // Negative steps run back along the inner edge and positive ones forward along the outer edge.
    // The two meet at step 0; the other tip is step 6 alone, so the loop leaves out -6, which
    // would repeat it.
    for (int i = -kSteps + 1; i <= kSteps; ++i) {
        const float along = static_cast<float>(std::abs(i)) / kSteps;
        const float angle = Radians(Lerp(88.0f, 168.0f, along));
        const float bulge = std::sin(kPi * along) * (i < 0 ? -0.14f : 0.02f);
        outline.push_back(radius * (1 + bulge) * Vec2(std::cos(angle), std::sin(angle)));
    }
    return FlatPolygon(outline, kWhite.WithAlpha(gloss));
}

MeshPtr Build(const ItemScrewData& skin, Color color, bool isStar) {
    const HeadShape shape = isStar ? kStarShape : HeadShape{skin.lobes, skin.dip, skin.pinch};
    const float radius = kRadius * (skin.trim ? 0.88f : 0.94f);
    const float height = Lerp(0.034f, 0.055f, skin.dome);
    const Vec2 head[] = {{0, -height},
                         {radius * Lerp(0.74f, 0.55f, skin.dome), -height * Lerp(1.0f, 0.84f, skin.dome)},
                         {radius * 0.9f, -height * Lerp(0.62f, 0.42f, skin.dome)},
                         {radius, 0}};
    // A trimmed skin has a smaller head and a wider rim, so a band of 0.2 instead of 0.08 of the
    // radius shows around it.
    const float rimRadius = kRadius * (skin.trim ? 1.08f : 1.02f);
    const Vec2 rim[] = {{radius * 0.9f, -0.004f}, {rimRadius, 0.006f}, {rimRadius, 0.026f}};

    // Sunlit has to come after Applied, which turns the part; otherwise the pale side would turn
    // away from the light with it.
    std::vector<MeshPart> parts{
        Shank(),
        shape.Applied(Lathe(rim, shape.Segments(), 180)).Tinted(skin.trim.value_or(color.Darker(0.3f))),
        Sunlit(shape.Applied(Lathe(head, shape.Segments(), 180)), color)};
    if (!isStar)
        parts.push_back(
            Glint(radius * 0.86f * (1 - shape.dip * 0.6f), skin.gloss).Moved({0, 0, -height * 0.7f}));

    // A cut is a shadow, but on a dark head only a pale one can be seen.
    const bool isDark = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b < 0.4f;
    // Pure red has a brightness of 0.3 and gets a pale cut; pure green has 0.59 and gets a dark
    // one.
    const Color cut = isDark ? color.Lighter(isStar ? 0.9f : 0.66f) : color.Darker(0.58f);
    const std::vector<MeshPart> recess =
        isStar ? std::vector{FlatPolygon(FivePointedStar(kRadius * 0.6f))} : RecessParts(skin.recess);
    for (const MeshPart& part : recess) parts.push_back(part.Moved({0, 0, -height}).Tinted(cut));
    return MakeMesh(std::move(parts));
}

const ItemScrewData& SkinOf(const ScrewLook& look) {
    // An index outside the list falls back to the first skin, so the list must not be empty.
    const std::vector<ItemScrewData>& skins = ScrewData::Get().Datas;
    return skins[look.skin >= 0 && look.skin < std::ssize(skins) ? look.skin : 0];
}

} // namespace

MeshPtr ScrewMesh(const ScrewLook& look) {
    static std::map<std::tuple<std::string, bool, int>, MeshPtr> made;
    // A new look first gets an empty entry, which is filled through the reference. Entries are
    // never removed, and later changes to the skin data do not reach meshes already made.
    MeshPtr& mesh = made[{look.color.ToHex(), look.isStar, look.skin}];
    if (!mesh) mesh = Build(SkinOf(look), look.color, look.isStar);
    return mesh;
}

// White, because the colours are already in the mesh's vertices.
Material ScrewMaterial(const ScrewLook& look) {
    return Material::Lit(kWhite, SkinOf(look).gloss);
}

std::vector<Vec2> StarOutline(float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < kStarShape.Segments(); ++i) {
        const Vec2 point = radius * kStarShape.Point(2 * kPi * i / kStarShape.Segments());
        points.emplace_back(-point.y, point.x);
    }
    return points;
}

} // namespace game
