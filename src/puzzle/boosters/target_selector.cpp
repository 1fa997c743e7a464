/*
 * Keeps an overlay open while a booster waits for its target, and turns a press on it into a tap
 * for the derived class. Open hides the level's controls, OnTap decides what the tap means, with
 * HitAt to find the object, and ResumeGame closes the overlay and restores the controls. While
 * isLock is set presses are dropped; Open clears it.
 */
#include "puzzle/boosters/target_selector.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/sound/vibration_uti.h"
#include "core/states/game_fsm.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_space.h"
#include "puzzle/boosters/canvas_button_booster.h"
#include "puzzle/physics/physic_mechanic.h"
#include "screens/level_info/ui_level_info.h"
#include "screens/router/ui_controller.h"

namespace game {

void TargetSelector::OnCreate() {
    // Time may run out while it waits. After a revive the booster is still owed its target.
    EventBroker::Instance()->OnEnterIngameState.Add(this, [this] {
        // Opening again hides the controls once more for an overlay that still waits. A locked one
        // is left alone, since Open would unlock it.
        if (object.IsActive() && !isLock) Open();
    });
}

void TargetSelector::Open() {
    isLock = false;
    object.SetActive(true);

    UiController& screens = Screens();
    screens.CanvasButtonBooster->DisableBooster();
    screens.LevelInfoDisplay->Show(false);
    screens.PauseButton->object.SetActive(false);
    // Read before the next line hides the button, as ResumeGame restores this value.
    wasReplayShown = screens.ReplayButton->object.IsActive();
    screens.ReplayButton->object.SetActive(false);
}

void TargetSelector::ResumeGame() {
    // Comes before the state check, so the overlay goes even if the level has ended; the controls
    // are then left untouched.
    object.SetActive(false);
    GameManager& game = *GameManager::Instance();
    if (game.CurrentGameState() != GameState::IN_GAME) return; // The level has ended meanwhile.

    UiController& screens = Screens();
    screens.CanvasButtonBooster->EnableBooster();
    screens.LevelInfoDisplay->Show(true);
    screens.PauseButton->object.SetActive(BringsPauseButtonBack());
    screens.ReplayButton->object.SetActive(wasReplayShown);
    game.Resume();
    VibrationUti::Vibrate(90);
}

void TargetSelector::OnPointerDown(const PointerEvent& event) {
    if (isLock) return;
    GameManager& game = *GameManager::Instance();
    if (game.CurrentGameState() == GameState::LOBBY)
        game.GameStateController().ChangeState(GameState::IN_GAME);
    // The state is read anew, so the tap that starts a level from the lobby can also pick the
    // target. In other states the tap is dropped.
    if (game.CurrentGameState() == GameState::IN_GAME) OnTap(CanvasToScreen(event.position));
}

Object* TargetSelector::HitAt(Vec2 screenPoint, LayerMask mask) {
    constexpr float kReach = 1000;
    const IPhysicMechanic* physics = IPhysicMechanic::Current();
    Object* hit = nullptr;
    // The raycast is complete before hit is read, and hit counts only if the raycast reports one.
    // Without physics the answer is null.
    return physics && physics->Raycast(Camera::Main()->ScreenToRay(screenPoint), hit, kReach, mask) ? hit
                                                                                                    : nullptr;
}

} // namespace game
