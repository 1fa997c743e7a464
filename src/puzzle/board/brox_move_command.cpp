/*
 * Carries one screw to its hole as a timed chain: Execute claims the hole and locks the screw, the
 * sequence plays the flight, and Finish unlocks the screw and reports. Execute may be called again
 * until it starts, since it returns without effect while the screw is still moving.
 */
#include "puzzle/board/brox_move_command.h"

#include "core/events/event_broker.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween.h"
#include "puzzle/board/brox_base_block.h"
#include "puzzle/board/brox_screw.h"

namespace game {

BroxMoveCommand::BroxMoveCommand(BroxScrew& screw, BroxBaseBlock& checkBlock, HoleBlockBrox& holeDestination,
                                 float timeRatio, float timeDelayPullOut)
    : screw(screw),
      CheckBlock(checkBlock),
      holeDestinaiton(holeDestination),
      OldPositionScrew(screw.object.Position()),
      OldLayer(screw.LayerRing()),
      ratio(timeRatio),
      timeDelayPullOut(timeDelayPullOut) {}

// The ratio scales the animation but not the delay. With a ratio of 0.5 and a delay of 0.1 s,
// Finish runs after 0.1 + 0.1 + 0.125 = 0.325 s.
void BroxMoveCommand::Execute() {
    // Being done makes the next line return before it reads the missing screw.
    if (!screw) SetIsDone(true); // Its level has gone.
    if (isExecuting || IsDone() || screw->isMoving) return;
    isExecuting = true;
    EventBroker::Instance()->EmitStartInvokeCommandEvent(*this);
    holeDestinaiton->SetCanSelected();
    CheckBlock->AddScrew(*screw, *holeDestinaiton);
    // Nothing in this command turns the collider on again, so the screw in its hole takes no more
    // taps.
    screw->M_Collider.SetEnabled(false);
    screw->isMoving = true;

    Sequence(this)
        .Wait(timeDelayPullOut)
        .Call([this] {
            screw->PullOut(ratio);
            // In the hole's own space, so that it arrives even if the hole slides meanwhile.
            TweenLocalMove(screw->object, Vec3(0), 0.16f * ratio).Unscaled();
        })
        .Wait(0.2f * ratio)
        .Call([this] { screw->PushIn(ratio); })
        .Wait(0.25f * ratio)
        .Call([this] { Finish(); })
        .OwnedBy(screw)
        .Unscaled();
}

// The screw stops counting as moving before the completion event, so a listener can start its next
// move. The block is checked last, after the hole has received its screw.
void BroxMoveCommand::Finish() {
    EventBroker& broker = *EventBroker::Instance();
    broker.EmitDoneMoveScrewBrox(*screw);
    screw->isMoving = false;
    broker.EmitCommandCompleteEvent(*this);
    SetIsDone(true);
    isExecuting = false;
    holeDestinaiton->AddScrew(*screw);
    CheckBlock->CheckComplete();
}

} // namespace game
