/*
 * Builds the input surfaces and switches them by mode. LoadLevelHandler runs both when a level has
 * loaded and when it starts, and sets every surface anew each time, so running it twice does no
 * harm.
 */
#include "core/scene/player_controller.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "engine/ui/group.h"

namespace game {

PlayerController::PlayerController() : PlayerControllerRectTransform(object.GetOrAdd<Rect>().Stretch()) {
    // The order must match the Input enum, whose values index this array.
    PlayerInteractor = {AddSurface("puzzleInput"), AddSurface("dailyInput"), AddSurface("characterInput")};
    ChainSelector = AddSurface("ChainSelector");
    BoltSelector = AddSurface("BoltSelector");
}

Object& PlayerController::AddSurface(std::string name) {
    return AddChild<Blocker>(this, std::move(name)).Stretch().Hidden().object;
}

void PlayerController::OnStart() {
    EventBroker::Instance()->OnFinishLoadLevel.Add(this, &PlayerController::LoadLevelHandler);
    // A campaign level that was loaded after a daily challenge only gets its own mode when it starts.
    EventBroker::Instance()->OnLevelStart.Add(this, &PlayerController::LoadLevelHandler);
}

void PlayerController::LoadLevelHandler() {
    const bool isDaily = GameManager::Instance()->GameMode() == GameMode::Daily;
    ChainSelector->SetActive(false);
    BoltSelector->SetActive(false);
    PlayerInteractor[kPuzzleInput]->SetActive(!isDaily);
    PlayerInteractor[kDailyInput]->SetActive(isDaily);
    // Goes off in either mode, so whatever wants this surface on must switch it on after this
    // handler has run.
    PlayerInteractor[kCharacterInput]->SetActive(false);
}

} // namespace game
