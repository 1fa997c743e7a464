#include "screens/router/ui_controller.h"

namespace game {

void UiController::OpenPopupOpenChest(int) {
    // PENDING(PopupOpenChest): Init with chest id and "REWARD", show
}

void UiController::OpenPopupOpenChest(const InfoPackage&, bool) {
    // PENDING(PopupOpenChest): Init, ForceOpen or show
}

void UiController::OpenPopupOpenChest(const LevelReward&) {
    // PENDING(PopupOpenChestBonusLevel): Init, Show(true, true, false)
}

void UiController::OpenPopupOpenChestWinstreal(const InfoPackage&, std::function<void()>) {
    // PENDING(PopupOpenChestWinstreak): Init, ActionClose, ForceOpen(true)
}

void UiController::OpenUiBattlePass() {
    // PENDING(UIBattlePass): Init, show
}

void UiController::OpenPopupBattlePassEndgame() {
    // PENDING(PopupBattlePassEndgame): show
}

void UiController::OpenPopupLoseStreak() {
    // PENDING(PopupLoseWinStreak): log, Init, show
}

} // namespace game
