#include "screens/router/ui_controller.h"

#include "core/player/player_data_manager.h"
#include "progression/rewards/data_chest.h"
#include "progression/rewards/popup_open_chest_bonus_level.h"

namespace game {

void UiController::OpenPopupOpenChest(int id) {
    OpenPopupOpenChest(PlayerDataManager::DataChest().listRewardChests.at(id), false);
}

void UiController::OpenPopupOpenChest(const InfoPackage& package, bool isForceOpen) {
    if (!isForceOpen) return PopupOpenChest->ShowInTurn(package, "REWARD");
    PopupOpenChest->Init(package, "REWARD");
    PopupOpenChest->ForceOpen();
}

void UiController::OpenPopupOpenChest(const LevelReward&) {
    // PENDING(LevelReward): popupOpenChestBonusLevel->ShowInTurn(package, "BONUS REWARD");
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
