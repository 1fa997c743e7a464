#include "screens/router/ui_controller.h"

namespace game {

void UiController::OpenDailyReward() {
    // PENDING(UIDailyReward): Init, show
}

void UiController::OpenUILiveOpsChallenge() {
    // PENDING(UILiveopsChallenge): Init, show
}

void UiController::OpenUIWinChallenge() {
    // PENDING(UIWinChallenge): log, end-game sound, Init, show
}

void UiController::OpenUIDailyChallenge() {
    // PENDING(UIDailyChallenge): emit task DailyChallenge, Init, show
}

void UiController::OpenUIWinDailyChallenge() {
    // PENDING(UIWinDailyChallenge): end-game sound, activate, Init, show
}

void UiController::OpenPopupEndLevelChest() {
    // PENDING(UiEndLevelChest): Init, show
}

void UiController::OpenLevelMap() {
    // PENDING(LevelMap): activate, Init
}

} // namespace game
