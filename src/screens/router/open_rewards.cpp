/*
 * Opens chests, the battle pass and the lost-streak popup. Chest popups have two ways in:
 * ShowInTurn takes the contents and title in one call, while a forced opening calls Init first and
 * then ForceOpen.
 */
#include "screens/router/ui_controller.h"

#include "core/player/player_data_manager.h"
#include "progression/battle_pass/popup_battle_pass_endgame.h"
#include "progression/battle_pass/ui_battle_pass.h"
#include "progression/level_reward/data_level_reward.h"
#include "progression/rewards/data_chest.h"
#include "progression/rewards/popup_open_chest_bonus_level.h"
#include "progression/win_streak/popup_lose_win_streak.h"
#include "progression/win_streak/popup_open_chest_winstreak.h"

namespace game {

// `id` is a position in listRewardChests. The chest takes the unforced path, so it goes through
// ShowInTurn.
void UiController::OpenPopupOpenChest(int id) {
    OpenPopupOpenChest(PlayerDataManager::DataChest().listRewardChests.at(id), false);
}

void UiController::OpenPopupOpenChest(const InfoPackage& package, bool isForceOpen) {
    if (!isForceOpen) return PopupOpenChest->ShowInTurn(package, "REWARD");
    PopupOpenChest->Init(package, "REWARD");
    PopupOpenChest->ForceOpen();
}

// A LevelReward has a popup of its own, and no forced variant.
void UiController::OpenPopupOpenChest(const LevelReward& package) {
    popupOpenChestBonusLevel->ShowInTurn(package, "BONUS REWARD");
}

void UiController::OpenPopupOpenChestWinstreal(const InfoPackage& package,
                                               std::function<void()> onActionDone) {
    popupOpenChestWinstreak->Init(package, "BONUS REWARD");
    // Set on every opening, since the popup object is reused: an empty function replaces the
    // callback of the time before. It has to be in place before ForceOpen.
    popupOpenChestWinstreak->ActionClose = std::move(onActionDone);
    popupOpenChestWinstreak->ForceOpen(true);
}

void UiController::OpenUiBattlePass() {
    UIBattlePass->Init();
    UIBattlePass->Show(true, true);
}

void UiController::OpenPopupBattlePassEndgame() {
    PopupBattlePassEndgame->Show(true, true);
}

void UiController::OpenPopupLoseStreak() {
    LogDebug("Show lose Streak");
    PopupLoseWinStreak->Init();
    PopupLoseWinStreak->Show(true, true);
}

} // namespace game
