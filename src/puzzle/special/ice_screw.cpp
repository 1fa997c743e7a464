/*
 * Covers a screw with ice that loses one wedge at each counted move. IceScrew passes the moves to
 * its IceBlock, which keeps the number left and tells the next IcePiece to fly off. Pieces are
 * made and broken in the order of PosIcePiece. The blocker and the frost stay until that number
 * reaches zero.
 */
#include "puzzle/special/ice_screw.h"

#include <algorithm>
#include <cmath>

#include "core/scene/simple_pool.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/mesh_builders.h"
#include "puzzle/level/level_file.h"
#include "puzzle/look/board_effects.h"
#include "puzzle/look/flat_looks.h"

namespace game {
namespace {

constexpr Color kIce = Color::Hex(0xA5E2FF);
constexpr float kHalfWidth = 0.14f;
constexpr float kVelocityFly = 1.3f;

Vec2 Towards(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// A wedge of a rounded square, whose cracks have a kink.
std::vector<Vec2> WedgeOutline(float fromDegrees, float toDegrees) {
    // A whole outline stops a step early, at 350 for 0 to 360, since the end would repeat the
    // first point. Wedges span 120 or 180 degrees, multiples of the step, so their arc lands on
    // the far edge.
    constexpr float kStep = 10;
    const bool isWhole = toDegrees - fromDegrees >= 360;
    std::vector<Vec2> outline;
    for (float degrees = fromDegrees; degrees <= (isWhole ? toDegrees - kStep : toDegrees);
         degrees += kStep) {
        const Vec2 direction = glm::abs(Towards(degrees));
        // The factor is 1 along an axis and about 1.23 at 45 degrees, so the radius of 0.14 grows
        // to about 0.17 at the corners. Without the absolute values above, the fifth powers could
        // sum to a negative number, which has no real result here.
        const float squareness = std::pow(std::pow(direction.x, 5.0f) + std::pow(direction.y, 5.0f), -0.2f);
        outline.push_back(Towards(degrees) * kHalfWidth * squareness);
    }
    if (isWhole) return outline;
    // The kink depends on the angle alone, so two neighbours bend their shared crack at the same
    // point.
    const auto kink = [](float degrees) { return Towards(degrees + 16) * kHalfWidth / 2.0f; };
    outline.insert(outline.end(), {kink(toDegrees), Vec2(0), kink(fromDegrees)});
    return outline;
}

} // namespace

IcePiece::IcePiece(PosIcePiece posPiece, float fromDegrees, float toDegrees)
    : posPiece(posPiece), rd2D(object.Add<Body2D>(BodyDef2D{.type = BodyType::Static})) {
    const std::vector<Vec2> outline = WedgeOutline(fromDegrees, toDegrees);
    std::vector<MeshPart> parts{FlatPolygon(outline, kIce.WithAlpha(0.1f)),
                                PolygonBorder(outline, 0.016f, kWhite.WithAlpha(0.75f)),
                                PolygonBorder(outline, 0.006f, Color::Hex(0x4FA8E0))};
    if (posPiece == PosIcePiece::Left) {
        const Vec2 glint[] = {{-0.105f, 0.01f}, {-0.035f, 0.105f}, {-0.07f, 0.105f}, {-0.105f, 0.057f}};
        parts.push_back(FlatPolygon(glint, kWhite.WithAlpha(0.85f)));
    }
    AddUnlit(object, std::move(parts));
}

void IcePiece::Break() {
    // Left starts at (-1.3, 1.3) and spins at 260, Right mirrors it, and Bottom drops at 1 without
    // spin. The random nudge below is not part of the spin.
    const Vec2 launch = posPiece == PosIcePiece::Bottom
                            ? Vec2(0, -1)
                            : kVelocityFly * Vec2(posPiece == PosIcePiece::Left ? -1 : 1, 1);
    rd2D.SetType(BodyType::Dynamic);
    rd2D.SetVelocity(launch + Vec2(Random::Shared().Range(-0.1f, 0.1f), 0));
    rd2D.SetAngularVelocity(-200 * launch.x);
    After(2, [this] { object.SetActive(false); }); // By then it is far below the view.
}

IceBlock::IceBlock(int pieces)
    : numberPieces(std::clamp(pieces, 1, kMostIcePieces)),
      frost(object.CreateChild("Frost")),
      count(AddCountBadge(object, numberPieces)),
      blocker(AddScrewBlocker(object)) {
    AddUnlit(frost, GlassParts(WedgeOutline(0, 360), kIce, 0.14f));
    // Counter-clockwise from the top: left, then the bottom if there are three, then right.
    const float span = 360.0f / static_cast<float>(numberPieces);
    // With three pieces Left covers 90 to 210, Right -30 to 90 and Bottom 210 to 330. A single
    // piece is Left from 90 to 450, which gives a whole outline without cracks.
    for (int i = 0; i < numberPieces; ++i) {
        const auto side = static_cast<PosIcePiece>(i);
        const float from = 90 + (side == PosIcePiece::Right ? -span : side == PosIcePiece::Bottom ? span : 0);
        rbPieces.emplace_back(object.CreateChild("Piece").Add<IcePiece>(side, from, from + span));
    }
}

void IceBlock::RemovePiece() {
    if (IsBreakIce()) return;
    SoundManager::Instance()->PlayIceBreakSound();
    // Of three pieces, 3, 2 and 1 left give the indices 0, 1 and 2. At zero left the index would
    // be past the end, hence the early return.
    rbPieces[rbPieces.size() - numberPieces]->Break();
    count.text = std::to_string(--numberPieces);
    if (!IsBreakIce()) return;
    blocker.SetEnabled(false);
    frost.SetActive(false);
    count.object.SetActive(false);
    AfterUnscaled(0.5f, [this] { object.SetActive(false); });
}

IceScrew::IceScrew(BroxScrew& screw, int pieces)
    : SpecialAttribute(screw), iceBlock(object.CreateChild("Ice").Add<IceBlock>(pieces)) {}

void IceScrew::OnCountedMove() {
    // RemovePiece has this check too, but the effect would still spawn at each move after the ice
    // is gone.
    if (IsBreakIce()) return;
    SimplePool::Spawn(effects::IceBreak(), object.Position());
    iceBlock.RemovePiece();
}

} // namespace game
