#include "modes/character/traps/kill_zone_look.h"

#include <vector>

#include "engine/model/solids.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace game {
namespace {

/// Metres: the pad's height, the lip round its top, and the stripes' width and gap across the diagonal.
constexpr float kPadHeight = 0.07f;
constexpr float kLip = 0.09f;
constexpr float kStripe = 0.22f;
constexpr float kGap = 0.26f;
constexpr float kPaint = 0.012f;

const Color kLipColour = Color::Hex(0x9E1B35);
const Color kTopColour = Color::Hex(0xE5304F);
const Color kStripeColour = Color::Hex(0xFFB627);

/// The part of a convex outline on the side of the line where dot(point, normal) <= limit.
std::vector<Vec2> Clip(const std::vector<Vec2>& outline, Vec2 normal, float limit) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        const float da = glm::dot(a, normal) - limit;
        const float db = glm::dot(b, normal) - limit;
        if (da <= 0) kept.push_back(a);
        if ((da < 0) != (db < 0) && da != db) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

} // namespace

void DressKillZone(Object& zone, Vec2 size) {
    using namespace engine::solid;
    std::vector<MeshPart> parts;
    parts.push_back(Placed(BevelledBox({size.x, kPadHeight, size.y}, 0.025f), {0, kPadHeight / 2, 0},
                           kNoRotation, Vec3(1))
                        .Tinted(kLipColour));
    const Vec2 inner = glm::max(size - 2.0f * kLip, Vec2(0.1f));
    parts.push_back(Placed(BevelledBox({inner.x, 0.02f, inner.y}, 0.008f), {0, kPadHeight + 0.005f, 0},
                           kNoRotation, Vec3(1))
                        .Tinted(kTopColour));
    // Stripes at 45 degrees across the top, cut to its edge: each the band between two diagonal lines.
    const Vec2 half = inner * 0.5f - 0.04f;
    const std::vector<Vec2> top{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    const Vec2 diagonal = glm::normalize(Vec2(1, 1));
    const float reach = glm::dot(half, Vec2(1, 1)) * diagonal.x;
    const Quat flat = FromEuler({90, 0, 0});
    for (float from = -reach; from < reach; from += kStripe + kGap) {
        const std::vector<Vec2> band = Clip(Clip(top, diagonal, from + kStripe), -diagonal, -from);
        if (band.size() < 3) continue;
        parts.push_back(Placed(Extrusion(band, kPaint), {0, kPadHeight + 0.016f, 0}, flat, Vec3(1))
                            .Tinted(kStripeColour));
    }
    zone.Add<MeshRenderer>(MakeMesh({Merged(parts)}), Material::Lit(kWhite, 0.25f));
}

} // namespace game
