/*
 * Carries out the two pin moves as commands that tolerate being called every frame. A move starts
 * its tween once and ends from the tween's last callback, while a removal is over within its first
 * call. Both announce their start through EventBroker.
 */
#include "puzzle/commands/pin_commands.h"

#include "core/events/event_broker.h"
#include "core/flow/level_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween.h"
#include "modes/world/world_api.h"
#include "puzzle/commands/screw.h"
#include "puzzle/physics/physic_mechanic.h"

namespace game {

MoveCommand::MoveCommand(Screw& bolt, Object& oldHole, Object& newHole)
    : bolt(bolt), oldHole(oldHole), newHole(newHole) {}

Vec3 MoveCommand::PinPositionAt(const Object& hole) const {
    // Takes only x and y from the hole, so the pin keeps its own depth.
    return {Vec2(hole.Position()), bolt->object.Position().z};
}

void MoveCommand::Execute() {
    if (isExecuting || IsDone()) return;
    if (!bolt || !oldHole || !newHole) {
        SetIsDone(true); // The pin has gone while the command waited.
        return;
    }
    isExecuting = true;
    EventBroker::Instance()->EmitStartInvokeCommandEvent(*this);

    bolt->M_Collider.SetEnabled(false);
    // PushIn is silent, so the sound is started here, at normal speed 0.06 s before the pin lands
    // at 0.16 s.
    CallAfter(
        this, 0.1f, [] { SoundManager::Instance()->PlayScrewInSound(); }, TimeMode::Unscaled);
    Sequence(this)
        .Append(TweenMove(bolt->object, PinPositionAt(*newHole), 0.16f))
        .Call([this] { bolt->PushIn(); })
        .Wait(0.1f)
        .Call([this] { Finish(); })
        .OwnedBy(bolt);
}

void MoveCommand::Finish() {
    bolt->M_Collider.SetEnabled(true);
    // Listeners run before the flags change, and so still see the command as executing and not
    // done.
    EventBroker::Instance()->EmitCommandCompleteEvent(*this);
    SetIsDone(true);
    isExecuting = false;
}

void MoveCommand::Undo() {
    if (!bolt || !oldHole) return;
    bolt->object.SetPosition(PinPositionAt(*oldHole));
    EventBroker::Instance()->EmitUndoCommandEvent(*this);
}

void RemoveCommand::Execute() {
    if (IsDone()) return;
    // Set before the checks, so that a removal whose pin or hole has gone still leaves the queue.
    SetIsDone(true);
    const LevelManager* level = LevelManager::Instance();
    if (!level || !bolt || !hole) return;

    if (level->worldAPI) std::erase(level->worldAPI->AllPins, bolt.Get());
    bolt->Destroy();
    if (IPhysicMechanic* physics = level->PhysicMechanics()) physics->CheckReleaseRing(hole->Position(), 0);
    // CommandStack answers this by emptying the undo history.
    EventBroker::Instance()->EmitStartInvokeCommandEvent(*this);
}

} // namespace game
