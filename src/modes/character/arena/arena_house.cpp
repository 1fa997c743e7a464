#include "modes/character/arena/arena_house.h"

#include <cmath>

#include "engine/model/solids.h"

namespace game::arena_house {
namespace {

/// Floor between the room's outer walls and the house's.
constexpr float kHall = 2;
/// Far above the highest that a camera of the room climbs, so that none looks over them.
constexpr float kHeight = 16;
/// How far the floor runs on beyond the house's walls, under a camera that stands outside them.
constexpr float kOutside = 14;
constexpr float kPlank = 0.5f;
constexpr float kFloorTop = -0.015f;
constexpr float kSkirting = 0.25f;
constexpr float kStripe = 0.5f;
constexpr float kWindowEvery = 6;
constexpr float kWindowSill = 1.9f;
constexpr Vec2 kWindow{1.6f, 1.5f};

const Color kPlankLight = Color::Hex(0xF2D6AE);
const Color kPlankDark = Color::Hex(0xE6C394);
// Upright faces catch less of the light from above than the floor does, so they are painted lighter.
const Color kPaper = Color::Hex(0xFFE9F1);
const Color kPaperStripe = Color::Hex(0xFFF5F9);
const Color kSkirt = Color::Hex(0xFFFFFF);
const Color kFrame = Color::Hex(0xFFFFFF);
const Color kPane = Color::Hex(0xD6F1FC);

/// A flat rectangle spanned by `right` and `up`, seen only from the side that right x up points to (in the
/// world's left-handed turn, with z away from the camera).
MeshPart Quad(Vec3 centre, Vec3 right, Vec3 up, Vec2 half, Color color) {
    // Tipped nearly straight up, so that every wall is lit as brightly as the floor, whichever way it faces:
    // one facing away from the sun would otherwise stand in grey behind a bright room.
    const Vec3 face = glm::cross(right, up);
    const Vec3 normal = face.y > 0.5f ? face : glm::normalize(face * 0.3f + Vec3(0, 1, 0));
    MeshPart part;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        part.vertices.push_back(
            {centre + right * (corner.x * half.x) + up * (corner.y * half.y), normal, color});
    part.indices = {0, 2, 1, 0, 3, 2};
    return part;
}

/// The distance from the floor's middle to the house's walls, across x and along z.
Vec2 Inside(const ArenaShape& shape) {
    const float thickness = ArenaShape::OuterWalls(shape.width, shape.depth)[0].size.z;
    return Vec2(shape.width / 2, shape.depth / 2) + thickness + kHall;
}

/// Strips of `width` side by side across `length`, in two tones by turns, the last one cut to fit; each
/// made by `strip(middle, half width, colour)`. Side by side rather than laid on a backing, so that no
/// pixel of them is shaded twice.
template <typename Strip>
void AddStrips(std::vector<MeshPart>& parts, float length, float width, Color first, Color second,
               const Strip& strip) {
    const int count = static_cast<int>(std::ceil(length / width));
    for (int i = 0; i < count; ++i) {
        const float from = -length / 2 + width * static_cast<float>(i);
        const float to = std::min(from + width, length / 2);
        parts.push_back(strip((from + to) / 2, (to - from) / 2, i % 2 == 0 ? first : second));
    }
}

} // namespace

std::vector<MeshPart> Floor(const ArenaShape& shape) {
    const Vec2 inside = Inside(shape);
    // Half a metre in under the room's edge, so that no crack shows between the room's rounded slab and its
    // walls.
    const Vec2 room = Vec2(shape.width, shape.depth) / 2.0f - 0.5f;
    std::vector<MeshPart> parts;
    // Planks along z round the room, never under it: a hidden pixel still costs its depth test.
    AddStrips(parts, inside.x * 2, kPlank, kPlankLight, kPlankDark, [&](float x, float half, Color color) {
        MeshPart plank;
        const auto lay = [&](float from, float to) {
            MeshPart piece =
                Quad({x, kFloorTop, (from + to) / 2}, {1, 0, 0}, {0, 0, -1}, {half, (to - from) / 2}, color);
            const int first = static_cast<int>(plank.vertices.size());
            for (const MeshVertex& vertex : piece.vertices) plank.vertices.push_back(vertex);
            for (const int index : piece.indices) plank.indices.push_back(first + index);
        };
        if (std::abs(x) + half <= room.x) {
            lay(-inside.y, -room.y);
            lay(room.y, inside.y);
        } else {
            lay(-inside.y, inside.y);
        }
        return plank;
    });
    return parts;
}

std::vector<MeshPart> Walls(const ArenaShape& shape) {
    const Vec2 inside = Inside(shape);
    std::vector<MeshPart> parts;
    // Each wall: its inward normal, how far it stands out, and how long it runs.
    const struct {
        Vec3 normal;
        float distance;
        float length;
    } walls[] = {
        {{0, 0, -1}, inside.y, inside.x * 2},
        {{0, 0, 1}, inside.y, inside.x * 2},
        {{-1, 0, 0}, inside.x, inside.y * 2},
        {{1, 0, 0}, inside.x, inside.y * 2},
    };
    // What stands out from a wall comes before the paper behind it, so that the paper's hidden pixels fail
    // the depth test rather than being shaded and covered.
    for (const auto& wall : walls) {
        const Vec3 face = -wall.normal * wall.distance;
        const Vec3 along = glm::cross(Vec3(0, 1, 0), wall.normal);
        const auto upright = [&](Vec3 centre, Vec2 half, Color color) {
            return Quad(centre, along, {0, 1, 0}, half, color);
        };
        // Windows at a child's eye height, spread along the wall: the bars, the glass, the frame.
        const int windows = std::max(1, static_cast<int>(wall.length / kWindowEvery));
        for (int i = 0; i < windows; ++i) {
            const float offset =
                wall.length * ((static_cast<float>(i) + 0.5f) / static_cast<float>(windows) - 0.5f);
            const Vec3 middle = face + along * offset + Vec3(0, kWindowSill + kWindow.y / 2, 0);
            parts.push_back(upright(middle + wall.normal * 0.03f, {0.05f, kWindow.y / 2}, kFrame));
            parts.push_back(upright(middle + wall.normal * 0.03f, {kWindow.x / 2, 0.05f}, kFrame));
            parts.push_back(upright(middle + wall.normal * 0.02f, kWindow / 2.0f, kPane));
            parts.push_back(upright(middle + wall.normal * 0.01f, kWindow / 2.0f + 0.12f, kFrame));
        }
        // The skirting, a board's thickness proud of the paper.
        parts.push_back(upright(face + wall.normal * 0.03f + Vec3(0, kSkirting / 2, 0),
                                {wall.length / 2, kSkirting / 2}, kSkirt));
        // Striped paper.
        AddStrips(
            parts, wall.length, kStripe, kPaper, kPaperStripe, [&](float offset, float half, Color color) {
                return upright(face + along * offset + Vec3(0, kHeight / 2, 0), {half, kHeight / 2}, color);
            });
    }
    // The floor beyond the walls, for a camera that stands outside them, last: from inside, the walls hide it
    // before it is drawn. Four strips round the house, each along one side, meeting at the corners.
    const Vec2 outside = inside + kOutside;
    const auto apron = [&](Vec3 centre, Vec2 half) {
        parts.push_back(Quad(centre + Vec3(0, kFloorTop, 0), {1, 0, 0}, {0, 0, -1}, half, kPlankLight));
    };
    for (const float side : {-1.0f, 1.0f}) {
        apron({0, 0, side * (inside.y + outside.y) / 2}, {outside.x, (outside.y - inside.y) / 2});
        apron({side * (inside.x + outside.x) / 2, 0, 0}, {(outside.x - inside.x) / 2, inside.y});
    }
    return parts;
}

} // namespace game::arena_house
