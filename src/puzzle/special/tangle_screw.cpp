/*
 * Ties two screws together with a rope and makes them move as a pair. Tie gives each screw a
 * TangleScrew that refers to the other, and both share one RopeController. Selecting one screw
 * sends its partner after it, and the first finished move strips the attribute from both. The
 * knots and the rope lie outside the attributes' objects, so they can still fall and fade after
 * those are destroyed.
 */
#include "puzzle/special/tangle_screw.h"

#include <cmath>

#include "core/events/event_broker.h"
#include "engine/physics/body_2d.h"
#include "engine/render/line_renderer.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/look/flat_looks.h"

namespace game {
namespace {

constexpr float kKnotRadius = 0.112f;
constexpr float kPartnerDelay = 0.1f;

LineRenderer& AddStrand(Object& rope, float width, uint32_t rgb) {
    auto& strand = rope.Add<LineRenderer>();
    strand.width = width;
    strand.material.color = Color::Hex(rgb);
    return strand;
}

Body2D& AddKnot(const BroxScrew& screw) {
    Object& knot = AddPicture(screw.rig.lift, "Knot", "board/rope_loop", 0.28f, {0, 0.0005f, 0}).object;
    // Resets the rotation that the knot would take from the screw's lift.
    return knot.SetRotation(kNoRotation).Add<Body2D>(BodyDef2D{.type = BodyType::Kinematic});
}

} // namespace

RopeController::RopeController(Object& firstKnot, Object& secondKnot)
    : knots{firstKnot, secondKnot},
      edge(AddStrand(object, 0.04f, 0x84501F)),
      core(AddStrand(object, 0.026f, 0xF3D29B)),
      twist(AddStrand(object, 0.008f, 0xB98B55)) {}

void RopeController::OnLateUpdate() {
    const std::array ends{knots[0]->Position(), knots[1]->Position()};
    // Lays the rope again only if a knot has moved since the last time.
    if (std::exchange(laidAt, ends) == ends) return;

    constexpr float kSegmentLength = 0.03f;
    constexpr float kSag = 0.07f; // Of the length.
    const Vec2 across = ends[1] - ends[0];
    // The minimum of 0.224 keeps the two ends, each a knot's radius in, from crossing. It also
    // prevents a division by zero when the knots coincide.
    const float length = std::max(glm::length(across), 2 * kKnotRadius);
    const Vec2 along = across / length;
    // Knots 0.6 apart give 20 segments, so 21 points, running from 0.112 to 0.488 along the line.
    const int segments = std::max(RoundToInt(length / kSegmentLength), 2);
    core.points.clear();
    twist.points.clear();
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        Vec3 point(Vec2(ends[0]) + along * Lerp(kKnotRadius, length - kKnotRadius, t),
                   std::min(ends[0].z, ends[1].z));
        // A parabola that is zero at both ends and deepest in the middle: 0.07 * 0.6 = 0.042 for
        // knots 0.6 apart.
        point.y -= kSag * length * 4 * t * (1 - t);
        core.points.push_back(point);
        // Every other point steps to the opposite side of the rope, which makes the thin strand a
        // zigzag.
        twist.points.push_back(point + Vec3(-along.y, along.x, 0) * (i % 2 == 0 ? 0.01f : -0.01f));
    }
    // The same path in a wider strand leaves a rim of 0.007 on each side of the core.
    edge.points = core.points;
}

void RopeController::FadeRope(float duration) {
    // Both attributes ask for the fade when they are stripped, and only the first request may
    // start it.
    if (std::exchange(isFading, true)) return;
    AfterUnscaled(0.5f, [this, duration] {
        TweenValue(this, 0.0f, 1.0f, duration, [this](float amount) { SetFill(amount); }).OnComplete([this] {
            for (Object* part : {&object, knots[0].Get(), knots[1].Get()}) part->SetActive(false);
        });
    });
}

void RopeController::SetFill(float amount) {
    for (LineRenderer* strand : {&edge, &core, &twist}) strand->material.color.a = 1 - amount;
    for (const Object* knot : knots) knot->Get<SpriteRenderer>()->color.a = 1 - amount;
}

void TangleScrew::Tie(Object& parent, BroxScrew& first, BroxScrew& second) {
    const HoldHooks hold;
    auto& one = parent.CreateChild("Tangle").Add<TangleScrew>(first, second);
    auto& other = parent.CreateChild("Tangle").Add<TangleScrew>(second, first);
    Object& rope = parent.CreateChild("Rope");
    one.rope = other.rope = rope.Add<RopeController>(one.rigid2DScrew.object, other.rigid2DScrew.object);
    // It shows once the later of the two is revealed.
    (first.object.Position().z > second.object.Position().z ? one : other).AddRenders(rope);
}

TangleScrew* TangleScrew::Of(const BroxScrew& screw) {
    // The cast gives null both for a screw without an attribute and for one with another kind.
    return dynamic_cast<TangleScrew*>(screw.specialAddtribute.Get());
}

TangleScrew::TangleScrew(BroxScrew& screw, BroxScrew& partner)
    : SpecialAttribute(screw), screwConnector(partner), rigid2DScrew(AddKnot(screw)) {
    AddRenders(rigid2DScrew.object);
}

void TangleScrew::OnStart() {
    SpecialAttribute::OnStart();
    EventBroker::Instance()->DoneMoveScrewBrox.Add(this, &TangleScrew::OnMoveDone);
}

bool TangleScrew::IsMoveFullScrew() const {
    const BroxController* board = BroxController::Instance();
    // More than one hole must be free, since both screws need a place. Without a board the answer
    // is false.
    return board && board->NumberBaseHoleAvailable(baseScrew, screwConnector) > 1 &&
           baseScrew.CheckActive() && screwConnector.CheckActive();
}

void TangleScrew::OnSelected(BroxScrew& screw) {
    // The last three checks stop a screw that has already pulled its partner, one that is itself
    // being pulled, and a pair that cannot move as a whole.
    if (&screw != &baseScrew || hasActed || IsActiveTangleScrew || !IsMoveFullScrew()) return;
    hasActed = true;
    screwConnector.IsScrewInBlock = true;
    // Must be set before the events below. The partner's own OnSelected runs on its selection, and
    // this flag stops it from pulling the first screw in return. It also keeps other attributes
    // from counting a second move.
    Of(screwConnector)->IsActiveTangleScrew = true;
    BroxController::Instance()->AddScrew(screwConnector, kPartnerDelay);
    EventBroker::Instance()->EmitActivatePhysic(screwConnector);
    EventBroker::Instance()->EmitSelectBoltBrox(screwConnector);
}

void TangleScrew::OnMoveDone(BroxScrew& screw) {
    if (&screw != &baseScrew) return;
    // Either screw's arrival frees both, so neither is left tied to a screw without the attribute.
    baseScrew.RemoveSpecialAttribute(false);
    screwConnector.RemoveSpecialAttribute(false);
}

void TangleScrew::RemoveSpecialAttribute() {
    rope->FadeRope(0.5f);
    // Lets the knot fall while the rope waits to fade.
    rigid2DScrew.SetKinematic(false);
    SpecialAttribute::RemoveSpecialAttribute();
}

} // namespace game
