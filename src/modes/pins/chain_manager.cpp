/*
 * Records the poses of a chain's parts when a move or removal command is reported, and puts the
 * latest record back on undo. ChainHistory keeps the stack of snapshots and leaves to its
 * subclasses what a body is, through IsKinematic and ResetBody. ChainManager2D works on 2D bodies
 * and listens for undo commands, while ChainManager works on 3D bodies and listens for the undo
 * boosters.
 */
#include "modes/pins/chain_manager.h"

#include "core/events/event_broker.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "puzzle/boosters/booster.h"
#include "puzzle/commands/pin_commands.h"

namespace game {

void ChainHistory::OnStart() {
    EventBroker::Instance()->OnStartInvokeCommand.Add(this, &ChainHistory::HandleInvokeCommand);
}

void ChainHistory::HandleInvokeCommand(ICommand& command) {
    const bool isRemoval = dynamic_cast<RemoveCommand*>(&command);
    // A removal ends the history before it. After two moves and a removal, one snapshot is left,
    // the one taken for the removal.
    if (isRemoval) SavedPositions.clear();
    if (isRemoval || dynamic_cast<MoveCommand*>(&command)) Push();
}

void ChainHistory::Push() {
    ChainPosition& snapshot = SavedPositions.emplace_back();
    // The three lists run in step with the children, and their shared index is the only link
    // between a pose and its part.
    for (const Object* part : object.Children()) {
        snapshot.poses.push_back(part->Position());
        snapshot.rotations.push_back(ToEuler(part->Rotation()));
        snapshot.isKine.push_back(IsKinematic(*part));
    }
}

void ChainHistory::Undo() {
    // An undo with nothing recorded leaves the chain as it is.
    if (SavedPositions.empty()) return;
    SetPositions(SavedPositions.back());
    SavedPositions.pop_back();
}

void ChainHistory::SetPositions(const ChainPosition& snapshot) {
    const std::vector<Object*>& parts = object.Children();
    // Pairs by index and stops at the shorter list, so parts without a recorded pose stay where
    // they are. The children must keep their order between Push and Undo.
    for (size_t i = 0; i < parts.size() && i < snapshot.poses.size(); ++i) {
        parts[i]->SetPosition(snapshot.poses[i]).SetRotation(FromEuler(snapshot.rotations[i]));
        ResetBody(*parts[i], snapshot.isKine[i]);
    }
}

void ChainManager2D::OnStart() {
    // The base call subscribes to the commands; without it no snapshot would be taken.
    ChainHistory::OnStart();
    EventBroker::Instance()->OnUndoCommand.Add(this, &ChainManager2D::UndoHandler);
    Init();
}

void ChainManager2D::Init() {
    std::vector<Collider2D*> chainRb;
    for (const Object* part : object.Children()) {
        auto* collider = part->Get<Collider2D>();
        if (!collider) continue;
        // Each collider is paired with those before it, so every pair is handled once: four
        // colliders make six calls.
        for (Collider2D* earlier : chainRb) collider->IgnoreCollision(*earlier);
        chainRb.push_back(collider);
    }
}

void ChainManager2D::Undo() {
    ChainHistory::Undo();
    // Sent after the poses are restored, so listeners find the chain in its old place. It is sent
    // even when there was nothing to restore.
    EventBroker::Instance()->EmitUndoChainEvent(object);
}

bool ChainManager2D::IsKinematic(const Object& part) const {
    const auto* body = part.Get<Body2D>();
    // A part without a body is recorded as not kinematic, which does no harm, as ResetBody skips
    // it.
    return body && body->IsKinematic();
}

void ChainManager2D::ResetBody(Object& part, bool isKinematic) const {
    auto* body = part.Get<Body2D>();
    if (!body) return;
    // Clears the motion gained since the snapshot, which would otherwise carry the part away from
    // its restored pose.
    body->SetVelocity(Vec2(0));
    body->SetAngularVelocity(0);
    body->SetKinematic(isKinematic);
}

void ChainManager::OnStart() {
    ChainHistory::OnStart();
    EventBroker::Instance()->OnActivateBooster.Add(this, &ChainManager::ActivateBoosterHandler);
}

void ChainManager::ActivateBoosterHandler(Booster booster) {
    // Both kinds of undo booster take back one snapshot.
    if (booster == Booster::Undo || booster == Booster::Undo_Gold) Undo();
}

void ChainManager::Push() {
    ChainHistory::Push();
    LogDebug("Push {}", SavedPositions.size());
}

void ChainManager::Undo() {
    LogDebug("Undo chain");
    ChainHistory::Undo();
}

bool ChainManager::IsKinematic(const Object& part) const {
    const auto* body = part.Get<Body3D>();
    return body && body->IsKinematic();
}

void ChainManager::ResetBody(Object& part, bool isKinematic) const {
    if (auto* body = part.Get<Body3D>()) body->SetKinematic(isKinematic);
}

} // namespace game
