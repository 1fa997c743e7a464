#include "puzzle/board/brox_interaction.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/scene/layers.h"
#include "core/sound/vibration_uti.h"
#include "core/statistics/statistic.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_space.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/boosters/popup_booster.h"
#include "puzzle/commands/black_board_api.h"
#include "puzzle/look/board_effects.h"
#include "puzzle/physics/physic_helper.h"
#include "puzzle/physics/physic_mechanic.h"
#include "puzzle/special/tangle_screw.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

constexpr float kShakeSeconds = 0.25f;

Object* ObjectAt(const Camera& camera, Vec2 screenPoint) {
    const LayerMask mask = MaskOf(layers::kBolt) | MaskOf(layers::kHole) | MaskOf(layers::kMask) |
                           MaskOf(layers::kLock) | PhysicHelper::GetRingMask();
    Object* hit = nullptr;
    if (const IPhysicMechanic* physics = IPhysicMechanic::Current())
        physics->Raycast(camera.ScreenToRay(screenPoint), hit, 1000, mask);
    return hit;
}

} // namespace

BroxInteraction::BroxInteraction() : FXTouch(effects::AddTouch(PersistentScene().Create("FXTouch"))) {}

bool BroxInteraction::IsFree(const BroxScrew& screw) {
    const Camera* camera = Camera::Main();
    return camera && !screw.IsScrewInBlock &&
           ObjectAt(*camera, camera->WorldToScreen(screw.object.Position())) == &screw.object &&
           screw.CheckActive() && screw.IsNormalScrew();
}

void BroxInteraction::OnPointerDown(const PointerEvent& event) {
    const Camera* camera = Camera::Main();
    if (!camera || !BroxController::Instance() ||
        GameManager::Instance()->CurrentGameState() != GameState::IN_GAME)
        return;
    const Vec2 screenPoint = CanvasToScreen(event.position);
    PlayTouchFX(camera->ScreenToPlane(screenPoint));

    Object* hit = ObjectAt(*camera, screenPoint);
    if (!hit) return;
    if (hit->tag == tags::kMask) return OfferHole(*hit);
    auto* screw = hit->tag == tags::kBolt ? hit->Get<BroxScrew>() : nullptr;
    if (!screw) return;
    if (IPhysicMechanic::Current()->CheckScrew(hit->Position())) {
        SelectScrew(*screw);
    } else {
        LogDebug("<color=yellow>Screw cann't take</color>");
        VibrationUti::Vibrate(50);
    }
}

void BroxInteraction::PlayTouchFX(Vec2 worldPoint) {
    FXTouch.object.SetPosition({worldPoint, 0});
    FXTouch.Clear();
    FXTouch.Play();
}

void BroxInteraction::OfferHole(Object& cover) {
    BlackBoardAPI::Instance()->Blackboard().SetObject(BlackBoardAPI::kMask, cover);
    Screens().PopupBooster->Init(
        GameManager::Instance()->GameMode() == GameMode::Daily ? Booster::AddHole_Gold : Booster::AddHole);
    Screens().OpenPopupBooster();
}

void BroxInteraction::SelectScrew(BroxScrew& screw) {
    BroxController* board = BroxController::Instance();
    if (screw.IsScrewInBlock || !board->CanSelectScrew() || !board->HasPlaceFor(screw)) return;
    if (!screw.IsNormalScrew()) {
        BroxScrew& partner = TangleScrew::Of(screw)->ScrewConnector();
        SelectTangleScrew(screw, 1);
        partner.CheckActive() ? SelectTangleScrew(partner, 1) : SelectTangleConnector(partner, 1);
        return;
    }

    const EventBroker& broker = *EventBroker::Instance();
    Statistic::AddField(Statistic::NumberMove, 1);
    broker.EmitTutorialPullOut(screw);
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
    screw.isMoving = isShaking;
    screw.M_Collider.SetEnabled(!isShaking && screw.isActiveVisualComboDash);
    // A row that jammed during the shake was not judged, because something was still moving.
    if (!isShaking) BroxController::Instance()->CheckBoardStatus();
}

} // namespace game
