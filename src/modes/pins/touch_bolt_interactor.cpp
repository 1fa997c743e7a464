/*
 * Handles a move as two presses, with the lifted pin and its hole as the state between them.
 * OnPointerDown finds what was hit and hands it to PressPin or PressHole, which check the press
 * before SelectScrew or SelectHole changes that state. `currentHole` has a meaning only while
 * `currentBolt` is set, because PutBack leaves it as it was. A real move goes through the command
 * stack, while putting a pin back adds no command.
 */
#include "modes/pins/touch_bolt_interactor.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/scene/layers.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/canvas_space.h"
#include "puzzle/commands/command_stack.h"
#include "puzzle/commands/pin_commands.h"
#include "puzzle/commands/screw.h"
#include "puzzle/physics/physic_mechanic.h"

namespace game {

void TouchBoltInteractor::OnCreate() {
    // A booster may move the lifted pin or take it away, and then it no longer comes from its hole.
    EventBroker::Instance()->OnUndoCommand.Add(this, &TouchBoltInteractor::PutBack);
    EventBroker::Instance()->OnRemoveBolt.Add(this, &TouchBoltInteractor::PutBack);
}

Screw* TouchBoltInteractor::CurrentBolt() const {
    return currentBolt;
}

// When EnterPlay refuses, the press is dropped without effect or sound. A press on empty board
// puts a lifted pin back, and is invalid if there is none.
void TouchBoltInteractor::OnPointerDown(const PointerEvent& event) {
    if (!EnterPlay()) return;
    const Vec2 screenPoint = CanvasToScreen(event.position);
    PlayTouchFX(screenPoint);

    Object* hit = ObjectAt(screenPoint);
    if (!hit) return currentBolt ? PutBack() : InvalidInteraction();
    if (hit->tag == tags::kBolt) return PressPin(*hit->Get<Screw>());
    if (hit->tag == tags::kFill) return PressHole(*hit);
    if (hit->tag == tags::kMask) return OfferHole(*hit);
    InvalidInteraction();
}

// The lifted pin goes back when pressed again. Another pin takes its place, even during a running
// move; that move blocks a press only when nothing is lifted yet.
void TouchBoltInteractor::PressPin(Screw& pin) {
    if (currentBolt == &pin) return PutBack();
    if (!currentBolt && IsMoveRunning()) return InvalidInteraction();
    PutBack();
    SelectScrew(pin);
}

// Without a lifted pin the press is ignored silently. A refused hole leaves the pin lifted, so the
// player can try another.
void TouchBoltInteractor::PressHole(Object& hole) {
    if (!currentBolt) return;
    // The lifted pin's collider still stands in its own hole, which the check would therefore refuse.
    if (currentHole != &hole && !IPhysicMechanic::Current()->CheckHole(hole.Position()))
        return InvalidInteraction();
    SelectHole(hole);
}

// Expects no other pin to be lifted, which PressPin sees to first. The hole is looked up before
// anything changes, so a failure leaves the state alone.
void TouchBoltInteractor::SelectScrew(Screw& screw) {
    LogDebug("Select {}", screw.object.name);
    Object* hole = IPhysicMechanic::HoleBehind(screw.object);
    if (!hole) return LogError("Level is not right! This screw not filled in a hole");
    currentBolt = screw;
    currentHole = hole;
    screw.PullOut();
    EventBroker::Instance()->EmitTutorialActionPullOut(&screw);
    EventBroker::Instance()->EmitRemoveHintFromScrew(&screw);
}

// Does not check that the hole is free; PressHole does that beforehand.
void TouchBoltInteractor::SelectHole(Object& hole) {
    if (!currentBolt) return;
    if (currentHole == &hole) {
        PutBack();
    } else {
        // The command gets the pin, its old hole and the new one. The pin is then let go without
        // PushIn, as it is no longer this class's to put back.
        CommandStack::Instance()->PushCommand(std::make_shared<MoveCommand>(*currentBolt, *currentHole, hole),
                                              QueueType::Sequence);
        currentBolt = nullptr;
    }
    currentHole = nullptr;
    EventBroker::Instance()->EmitTutorialActionPullIn(currentHole, &hole);
}

// `currentBolt` is already null when PushIn runs, so a nested call would do nothing.
void TouchBoltInteractor::PutBack() {
    if (!currentBolt) return;
    std::exchange(currentBolt, nullptr)->PushIn();
    SoundManager::Instance()->PlayScrewInSound();
}

void TouchBoltInteractor::InvalidInteraction() {
    SoundManager::Instance()->PlayInvalidSound();
}

} // namespace game
