/*
 * Opens the challenge, daily reward and level map screens. Each function reaches its screen
 * through a LazyScreen member, so the first call also builds it. Init comes before Show, except
 * for the map, which has its object activated directly and Init called last.
 */
#include "screens/router/ui_controller.h"

#include "core/events/event_broker.h"
#include "core/sound/sound_manager.h"
#include "progression/calendar/ui_daily_challenge.h"
#include "progression/calendar/ui_win_daily_challenge.h"
#include "progression/combo_dash/ui_liveops_challenge.h"
#include "progression/combo_dash/ui_win_challenge.h"
#include "progression/level_chest/level_map.h"
#include "progression/level_chest/ui_end_level_chest.h"
#include "progression/login_reward/ui_daily_reward.h"
#include "screens/router/task_type.h"

namespace game {

void UiController::OpenDailyReward() {
    UIDailyReward->Init();
    UIDailyReward->Show(true, true);
}

void UiController::OpenUILiveOpsChallenge() {
    UILiveopsChallenge->Init();
    UILiveopsChallenge->Show(true, true);
}

void UiController::OpenUIWinChallenge() {
    LogInfo("<color=green>COMBODASH: Open win Combo Dash</color>");
    SoundManager::Instance()->PlaySoundEndGame();
    UIWinChallenge->Init();
    UIWinChallenge->Show(true, true);
}

void UiController::OpenUIDailyChallenge() {
    // Sent before the page is touched, so on a first opening listeners hear of the tab before the
    // page is built.
    EventBroker::Instance()->EmitOpenUITask(TaskType::DailyChallenge);
    UIDailyChallenge->Init();
    UIDailyChallenge->Show(true, true);
}

void UiController::OpenUIWinDailyChallenge() {
    SoundManager::Instance()->PlaySoundEndGame();
    UIWinDailyChallenge->Init();
    UIWinDailyChallenge->Show(true, true);
}

void UiController::OpenPopupEndLevelChest() {
    PopupEndLevelChest->Init();
    PopupEndLevelChest->Show(true, true);
}

void UiController::OpenLevelMap() {
    // The map shares the Lobby layer with UiMainLobby and simpleLobbyPanel, and could otherwise
    // open behind them.
    LevelMap->object.MoveToFront();
    LevelMap->object.SetActive(true);
    LevelMap->Init();
}

} // namespace game
