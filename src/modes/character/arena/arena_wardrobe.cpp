#include "modes/character/arena/arena_wardrobe.h"

#include <algorithm>
#include <array>

#include "engine/model/solids.h"

namespace game::arena_wardrobe {
namespace {

constexpr float kCornice = 0.12f;
constexpr float kRidge = 0.62f;
/// Over the way in, under the cornice: the figures that step in pass below it.
constexpr float kLintel = 0.14f;
constexpr float kLeafThickness = 0.05f;

const Color kBody = Color::Hex(0x92A6EE);
const Color kRoofColor = Color::Hex(0x5B6FD8);
const Color kTrim = Color::Hex(0xF3F1FF);
const Color kGableEnd = Color::Hex(0xC9D4FA);
const Color kLeaf = Color::Hex(0xB3C2F5);
const Color kPanel = Color::Hex(0xCDD7FA);
const Color kKnob = Color::Hex(0xFFD23F);

MeshPart Block(Vec3 size, float bevel, Vec3 centre, Color color) {
    return solid::BevelledBox(size, bevel).Moved(centre).Tinted(color);
}

/// Whether a box on the floor meets a wall other than the closet's own.
bool IsTaken(const ArenaShape& shape, Vec3 centre, Vec3 size) {
    return std::ranges::any_of(shape.walls, [&](const ArenaWall& wall) {
        return std::abs(centre.x - wall.centre.x) < (size.x + wall.size.x) / 2 &&
               std::abs(centre.z - wall.centre.z) < (size.z + wall.size.z) / 2;
    });
}

/// The square that the closet's walls stand round, found from the walls themselves.
struct Frame {
    /// From the middle to the outer face of a wall.
    float half = 1;
    float height = 1;
};

Frame FrameOf(const ArenaShape& shape, const ArenaCloset& closet) {
    Frame frame;
    for (const ArenaWall& wall : shape.walls) {
        if (!wall.closet) continue;
        const Vec3 off = wall.centre - closet.at;
        const float across = std::max(wall.size.x, wall.size.z);
        if (std::abs(off.x) + std::abs(off.z) > across) continue;
        frame.half = across / 2;
        frame.height = wall.size.y;
        return frame;
    }
    return frame;
}

} // namespace

std::vector<MeshPart> Parts(const ArenaShape& shape) {
    std::vector<MeshPart> parts;
    for (const ArenaWall& wall : shape.walls) {
        // Plain boards: the rounded cornice over them gives the wardrobe its soft edge from above.
        if (wall.closet) parts.push_back(solid::Box(wall.size).Moved(wall.centre).Tinted(kBody));
    }
    for (const ArenaCloset& closet : shape.closets) {
        const Frame frame = FrameOf(shape, closet);
        const float span = frame.half * 2;
        const Vec3 top = closet.at + Vec3(0, frame.height, 0);
        // A white cornice, and over it a gable whose ridge runs from the way in to the back, so that the
        // closet reads from any side as a little house of a wardrobe.
        parts.push_back(
            Block({span + 0.12f, kCornice, span + 0.12f}, 0.04f, top + Vec3(0, kCornice / 2, 0), kTrim));
        const std::array<Vec2, 3> gable{Vec2(-span / 2, 0), Vec2(span / 2, 0), Vec2(0, kRidge)};
        MeshPart roof = solid::Extrusion(gable, span + 0.04f, 0.03f, 2);
        // The slopes in the roof's colour, the gable ends in the body's, so that the ridge reads from above.
        for (MeshVertex& vertex : roof.vertices)
            vertex.color = std::abs(vertex.normal.z) > 0.9f ? kGableEnd : kRoofColor;
        const Quat alongOpening = FromEuler({0, closet.open.x != 0 ? 90.0f : 0.0f, 0});
        parts.push_back(solid::Placed(std::move(roof), top + Vec3(0, kCornice, 0), alongOpening, Vec3(1)));
        const Vec3 lintel = closet.open.x != 0 ? Vec3(0.1f, kLintel, span) : Vec3(span, kLintel, 0.1f);
        parts.push_back(solid::Box(lintel)
                            .Moved(top + closet.open * (frame.half - 0.05f) - Vec3(0, kLintel / 2, 0))
                            .Tinted(kTrim));
        // A door hinged at each front corner, swung right round onto the outside of its wall.
        const Vec3 side = Vec3(closet.open.z, 0, closet.open.x);
        const float length = frame.half - 0.1f;
        const float high = frame.height - 0.12f;
        for (const float sign : {-1.0f, 1.0f}) {
            const Vec3 out = side * sign;
            const Vec3 middle = closet.at + closet.open * (frame.half - length / 2) +
                                out * (frame.half + kLeafThickness / 2 + 0.005f);
            const Vec3 size =
                closet.open.x != 0 ? Vec3(length, high, kLeafThickness) : Vec3(kLeafThickness, high, length);
            if (IsTaken(shape, middle + out * 0.03f, size)) continue;
            const Vec3 centre = middle + Vec3(0, 0.06f + high / 2, 0);
            parts.push_back(solid::Box(size).Moved(centre).Tinted(kLeaf));
            const Vec3 panel = closet.open.x != 0 ? Vec3(length - 0.24f, high - 0.4f, 0.02f)
                                                  : Vec3(0.02f, high - 0.4f, length - 0.24f);
            parts.push_back(solid::Box(panel).Moved(centre + out * (kLeafThickness / 2)).Tinted(kPanel));
            // The knob on the free edge, at the back, facing the room.
            const Vec3 knob = closet.at + closet.open * (frame.half - length + 0.1f) +
                              out * (frame.half + kLeafThickness + 0.04f) + Vec3(0, 0.95f, 0);
            parts.push_back(solid::Sphere(0.05f, 4).Moved(knob).Tinted(kKnob));
        }
    }
    return parts;
}

} // namespace game::arena_wardrobe
