/*
 * Answers questions about the current screen by asking the game's live objects each time; it
 * stores nothing. The checks build on each other: a level is playable if it is running, has no
 * front screen and its board is what a touch would hit.
 */
#include "soak/sight.h"

#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/scene/player_controller.h"
#include "drive/game_view.h"
#include "engine/render/camera.h"
#include "engine/ui/hit_test.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/board/brox_interaction.h"
#include "puzzle/board/brox_screw.h"
#include "screens/base/ui_canvas.h"
#include "screens/router/ui_controller.h"

namespace game::soak {

std::vector<UiItem> ButtonsInReach() {
    std::vector<UiItem> items = InspectUi();
    std::erase_if(items, [](const UiItem& item) { return !item.button || !item.reachable; });
    return items;
}

std::vector<Vec2> ScrewsOnTheArt(bool onlyFree) {
    std::vector<Vec2> points;
    if (!BroxController::Instance()) return points;
    for (const BroxScrew* screw : BroxController::Instance()->allScrew) {
        // Screws that are in a block are left out in either case; `onlyFree` also drops those that
        // cannot be moved yet.
        if (screw->IsScrewInBlock || (onlyFree && !BroxInteraction::IsFree(*screw))) continue;
        points.emplace_back(Camera::Main()->WorldToScreen(screw->object.Position()));
    }
    return points;
}

UICanvas* FrontScreen() {
    UICanvas* front = nullptr;
    for (UICanvas* screen : ShownScreens()) {
        // The last match is kept, so this relies on ShownScreens listing from back to front.
        if (IsOnLayer(*screen, ScreenLayer::Popups) || IsOnLayer(*screen, ScreenLayer::Pages)) front = screen;
    }
    return front;
}

bool IsLevelRunning() {
    // Has to come first: the game manager is dereferenced below without a check.
    if (IsLoading()) return false;
    const GameManager& game = *GameManager::Instance();
    const LevelManager* level = game.CurrentLevelManager();
    return level && level->Result() == LevelResult::NotDecided &&
           game.CurrentGameState() == GameState::IN_GAME && !game.IsPause() && !Screens().IsLessonShown() &&
           Time::Scale() > 0;
}

bool IsLevelPlayable() {
    if (!IsLevelRunning() || FrontScreen()) return false;
    // One probe point stands for the whole board. If anything outside the player controller's
    // object is hit there, or nothing is, the level does not count as playable.
    const Object* hit = HitTest(Vec2(0));
    return hit && hit->IsInside(PlayerController::Instance()->object);
}

} // namespace game::soak
