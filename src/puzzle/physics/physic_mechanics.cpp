/*
 * Turns completed and undone pin moves into physics on a 3D board. OnStart subscribes to the event
 * broker; from then on a completed move frees the rings around the old hole, fixes those at the
 * new one and swaps the colliders of the two holes, while an undone move swaps the colliders back.
 * The scene queries stand apart from this, and the class declares no fields of its own.
 */
#include "puzzle/physics/physic_mechanics.h"

#include <stdexcept>

#include "core/events/event_broker.h"
#include "core/scene/layers.h"
#include "engine/physics/physics_3d.h"
#include "puzzle/commands/pin_commands.h"

namespace game {
namespace {

// Colliders without a Body3D take up none of the four places; rings beyond the fourth are dropped
// in whatever order the query returns them.
std::vector<Body3D*> RingsNear(Vec3 point, float radius) {
    constexpr size_t kMostRings = 4;
    std::vector<Body3D*> rings;
    for (const Collider3D* ring : Physics3D::OverlapSphere(point, radius, MaskOf(layers::kRings[0]))) {
        auto* body = ring->object.Get<Body3D>();
        if (body && rings.size() < kMostRings) rings.push_back(body);
    }
    return rings;
}

} // namespace

void PhysicMechanics::OnStart() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnCompleteCommand.Add(this, &PhysicMechanics::CompleteCommandHandler);
    broker.OnUndoCommand.Add(this, &PhysicMechanics::UndoCommandHandler);
}

void PhysicMechanics::CompleteCommandHandler(ICommand& command) {
    const auto* move = dynamic_cast<MoveCommand*>(&command);
    if (!move) return;
    // Release comes before fixing: a ring within reach of both holes is freed first and ends up
    // kinematic. The other way round it would be left loose.
    CheckReleaseRing(move->oldHole->Position(), 0);
    CheckFixedRing(move->newHole->Position());
    EnableHoleCollider(*move->newHole);
    DisableHoleCollider(*move->oldHole);
}

void PhysicMechanics::UndoCommandHandler(ICommand& command) {
    const auto* move = dynamic_cast<MoveCommand*>(&command);
    if (!move) return;
    EnableHoleCollider(*move->oldHole);
    DisableHoleCollider(*move->newHole);
}

void PhysicMechanics::CheckReleaseRing(Vec3 point, int) {
    for (Body3D* ring : RingsNear(point, 0.5f)) ring->SetKinematic(false);
}

void PhysicMechanics::CheckFixedRing(Vec3 point) {
    for (Body3D* ring : RingsNear(point, 0.25f)) {
        ring->SetKinematic(true);
        // Keeps the ring's own depth: a ring at (1.1, 2, 5) by a hole at (1, 2, 0) goes to (1, 2,
        // 5).
        ring->object.SetPosition({Vec2(point), ring->object.Position().z});
    }
}

bool PhysicMechanics::Raycast(const Ray& ray, Object*& hitObject, float distance, LayerMask mask) const {
    const std::optional<RaycastHit> hit = Physics3D::Raycast(ray, distance, mask);
    // A miss clears whatever the caller had in hitObject.
    hitObject = hit ? &hit->collider->object : nullptr;
    return hit.has_value();
}

bool PhysicMechanics::SphereCheck(Vec3 point, Object*& hitObject, float, LayerMask mask) const {
    LogError("Not implement SphereCheck method yet");
    hitObject = nullptr;
    return Physics3D::CheckCapsule(point, point - Vec3(0, 0, 3), 0.1f, mask);
}

bool PhysicMechanics::CheckHole(Vec3) const {
    LogError("Not implement CheckHole method yet");
    throw std::logic_error("a 3D board has no hole test");
}

bool PhysicMechanics::CheckScrew(Vec3) const {
    throw std::logic_error("a 3D board has no screw test");
}

bool PhysicMechanics::CheckActiveScrew(Vec3 point) const {
    return CheckScrew(point);
}

void PhysicMechanics::EnableHoleCollider(const Object& hole) {
    if (auto* collider = hole.Get<CapsuleCollider3D>()) collider->SetEnabled(true);
}

void PhysicMechanics::DisableHoleCollider(const Object& hole) {
    if (auto* collider = hole.Get<CapsuleCollider3D>()) collider->SetEnabled(false);
}

} // namespace game
