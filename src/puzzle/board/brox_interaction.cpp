/*
 * Picks the object under a press and sends it on by its tag: a mask is offered as a hole, and a
 * bolt that the physics finds uncovered goes to SelectScrew. An ordinary screw is marked as
 * selected and handed to BroxController, which chooses its hole. A tangled screw whose pair cannot
 * move only shakes together with its partner. The shake runs through delayed calls, and when it
 * ends the board is asked to judge its state again.
 */
#include "puzzle/board/brox_interaction.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/scene/layers.h"
#include "core/sound/vibration_uti.h"
#include "core/statistics/statistic.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_space.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/physics/physic_helper.h"
#include "puzzle/physics/physic_mechanic.h"
#include "puzzle/special/tangle_screw.h"

namespace game {
namespace {

constexpr float kShakeSeconds = 0.25f;

} // namespace

// The pick at the screw's own centre must return this very screw, so another ring-mask object
// found there instead rules it out. Room for the screw is not looked at here.
bool BroxInteraction::IsFree(const BroxScrew& screw) {
    const Camera* camera = Camera::Main();
    return camera && !screw.IsScrewInBlock &&
           ObjectAt(camera->WorldToScreen(screw.object.Position()), PhysicHelper::GetRingMask()) ==
               &screw.object &&
           screw.CheckActive() && screw.IsNormalScrew();
}

void BroxInteraction::OnPointerDown(const PointerEvent& event) {
    const Camera* camera = Camera::Main();
    if (!camera || !BroxController::Instance() ||
        GameManager::Instance()->CurrentGameState() != GameState::IN_GAME ||
        !GameManager::Instance()->IsBoardInView())
        return;
    const Vec2 screenPoint = CanvasToScreen(event.position);
    PlayTouchFX(screenPoint);

    Object* hit = ObjectAt(screenPoint, PhysicHelper::GetRingMask());
    if (!hit) return LogDebug("INVALID\ninval");
    if (hit->tag == tags::kMask) return OfferHole(*hit);
    if (hit->tag == tags::kFill) return;
    auto* screw = hit->tag == tags::kBolt ? hit->Get<BroxScrew>() : nullptr;
    if (!screw) return LogDebug("tag{}\ninval", hit->tag);
    // Being hit by the pick is not enough: a bar may still cover the screw, and then the tap gets
    // a vibration instead of a move.
    if (IPhysicMechanic::Current()->CheckScrew(hit->Position())) {
        SelectScrew(*screw);
    } else {
        LogDebug("<color=yellow>Screw cann't take</color>");
        VibrationUti::Vibrate(50);
    }
}

void BroxInteraction::SelectScrew(BroxScrew& screw) {
    BroxController* board = BroxController::Instance();
    // These checks come before the tangle test, so with a full holding row a tangled screw does
    // not even shake.
    if (screw.IsScrewInBlock || !board->CanSelectScrew() || !board->HasPlaceFor(screw)) return;
    if (!screw.IsNormalScrew()) {
        // A screw that is not normal has a tangle, because IsNormalScrew returns true when there
        // is none.
        BroxScrew& partner = TangleScrew::Of(screw)->ScrewConnector();
        SelectTangleScrew(screw, 1);
        partner.CheckActive() ? SelectTangleScrew(partner, 1) : SelectTangleConnector(partner, 1);
        return;
    }

    const EventBroker& broker = *EventBroker::Instance();
    Statistic::AddField(Statistic::NumberMove, 1);
    broker.EmitTutorialPullOut(screw);
    // From here on a second tap on this screw is refused, even if its move has not started yet.
    screw.IsScrewInBlock = true;
    broker.EmitSelectBoltBrox(screw);
    broker.EmitDynamicEvent(BroxController::kMoveWithoutSuggest);
    board->AddScrew(screw, 0);
    broker.EmitActivatePhysic(screw);
}

void BroxInteraction::SelectTangleScrew(BroxScrew& screw, float timeRatio) {
    SetShaking(screw, true);
    screw.PullOut(timeRatio);
    CallAfter(screw, kShakeSeconds * timeRatio, [&screw, timeRatio] {
        screw.PushInTangle(timeRatio);
        CallAfter(screw, kShakeSeconds * timeRatio, [&screw] { SetShaking(screw, false); });
    });
}

void BroxInteraction::SelectTangleConnector(BroxScrew& screw, float timeRatio) {
    SetShaking(screw, true);
    screw.PullOutTangleConnector(timeRatio);
    CallAfter(screw, 2 * kShakeSeconds * timeRatio, [&screw] { SetShaking(screw, false); });
}

void BroxInteraction::SetShaking(BroxScrew& screw, bool isShaking) {
    // While this is set, BroxMoveCommand::Execute returns without starting a move of this screw.
    screw.isMoving = isShaking;
    // A screw that the combo-dash mode has hidden must not become tappable again when its shake
    // ends.
    screw.M_Collider.SetEnabled(!isShaking && screw.isActiveVisualComboDash);
    // A row that jammed during the shake was not judged, because something was still moving.
    if (!isShaking) BroxController::Instance()->CheckBoardStatus();
}

} // namespace game
