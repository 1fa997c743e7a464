/*
 * Connects the router to the game's events and opens the screens around a level. Notices for hard
 * and special levels are not shown at once: a setter subscribes for one firing of
 * OnFinishLoadingAnimation, which then opens the popup. The win screen may likewise be held back
 * behind an interstitial.
 */
#include "screens/router/ui_controller.h"

#include "core/config/kestal_remote_config.h"
#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/rewards/reward_records.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration_uti.h"
#include "core/statistics/statistic.h"
#include "economy/piggy_bank/piggy_data_controller.h"
#include "economy/piggy_bank/ui_piggy_bank.h"
#include "progression/special_levels/popup_special_level.h"
#include "puzzle/boosters/popup_booster.h"
#include "puzzle/progress/popup_hard_level.h"
#include "screens/base/ui_canvas_popup.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/lose/ui_lose.h"
#include "screens/overlays/animation_loading.h"
#include "screens/popups/popup_hint.h"
#include "screens/reward_popup/popup_reward_end_game.h"
#include "screens/win/ui_win.h"
#include "services/ads/inter_ingame.h"

namespace game {

UiController& Screens() {
    return *GameManager::Instance()->UiController();
}

void UiController::OnStart() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnStartLevelHard.Add(this, &UiController::SetShowLevelHard);
    // The lose screen may not have been built yet to hear of it.
    broker.OnDisableAll.Add(
        this, [] { Statistic::SetField(Statistic::BoardBlownUp, 1, Statistic::Mode::InScene); });
    broker.RegisterDynamicEvent("play_level_special", this, [this] { SetShowLevelSpecial(); });
    broker.RegisterDynamicEvent("vibra_coin", this, [this] { VibraCoin(); });
    PiggyDataController::Instance()->OnBroke.Add(this, [this](const std::string& pigSkin, float amount) {
        // Builds the piggy bank screen if the bank breaks before it was ever opened.
        UiPiggyBank->OnBankBroke(pigSkin, amount);
    });
    // Reaching the lobby through `->` builds it here, at start.
    UiMainLobby->InitEvent();
}

void UiController::CloseLobbyScreens() {
    // First, or closing the popup that holds the slot would bring up the next of the lobby's.
    UICanvasPopup::SetPlayerInLobby(false);
    for (UICanvas* screen : ShownScreens()) {
        // Screens on the Lobby and Hud layers are left as they are.
        if (IsOnLayer(*screen, ScreenLayer::Pages) || IsOnLayer(*screen, ScreenLayer::Popups))
            screen->Show(false, true);
    }
}

void UiController::OpenLoading(bool isLoading) {
    if (LoadingAnimation) LoadingAnimation->SetAnimation(isLoading);
}

void UiController::OpenUiWin(int gold) {
    // Captures `gold` by value, because the delayed call runs after OpenUiWin has returned.
    const auto open = [this, gold] {
        UiWin->Show(true, true);
        UiWin->Init(gold);
        SoundManager::Instance()->PlaySoundEndGame();
    };
    if (!InterIngame::Instance()->ShowInter("endgame_win")) return open();
    // The configured duration plus a quarter of a second: 0.25 if the key is absent, 5.25 if it is
    // 5.
    AfterUnscaled(KestalRemoteConfig::GetIntConfig("tea_break_duration", 0) + 0.25f, open);
}

void UiController::OpenUiLose() {
    UiLose->Show(true, true);
}

void UiController::OpenPopupBooster() {
    PopupBooster->Show(true, true);
}

void UiController::OpenPopupHint() {
    PopupHint->Init();
    PopupHint->Show(true, true);
}

void UiController::OpenPopupRewardEndGame(const RewardEndGame& reward, TypeDialogReward type) {
    // Looks at the unlock state now. If the skin has already been unlocked for this reward, it
    // counts as old, and the caller must use the overload that takes `isNewSkin`.
    OpenPopupRewardEndGame(reward, type, !PlayerDataManager::GetUnlockSkin(reward.Type, reward.Id));
}

void UiController::OpenPopupRewardEndGame(const RewardEndGame& reward, TypeDialogReward type,
                                          bool isNewSkin) {
    if (PopupRewardEndGame->IsShow()) return;
    PopupRewardEndGame->Show(true, true);
    PopupRewardEndGame->Init(reward, type, isNewSkin);
    LogInfo("Open popup reward");
}

void UiController::OpenPopupRewardLucky(const DataRewardLuckyWheel& reward) {
    // The same popup serves both kinds of reward, so a wheel reward is dropped while an
    // end-of-game one is shown, and the reverse.
    if (PopupRewardEndGame->IsShow()) return;
    PopupRewardEndGame->Show(true, true);
    PopupRewardEndGame->InitChallenge(reward);
}

void UiController::ActivePopupNotiNoInternet(bool isActive) {
    PopupNotiNoInternet->SetActive(isActive);
}

void UiController::SetShowLevelHard(bool isHard) {
    isShowHard = isHard;
    // Subscribes even when `isHard` is false. The flag is read only when the cover lifts, so a
    // later call with false withdraws an earlier true.
    EventBroker::Instance()->OnFinishLoadingAnimation.AddOnce(this, [this] { OpenPopupHard(); });
}

void UiController::OpenPopupHard() {
    // Reading the flag also clears it, so one arming shows the popup at most once, even if this
    // runs twice.
    if (std::exchange(isShowHard, false)) PopupHardLevel->Show(true, true);
}

void UiController::SetShowLevelSpecial() {
    // There is no flag here, so unlike the hard-level notice this one cannot be withdrawn by a
    // second call.
    EventBroker::Instance()->OnFinishLoadingAnimation.AddOnce(this, [this] { OpenPopupSpecial(); });
}

void UiController::OpenPopupSpecial() {
    PopupSpecialLevel->Init();
    PopupSpecialLevel->Show(true, true);
}

void UiController::VibraCoin() {
    // Schedules all ten pulses at once, 0.05 apart: the first at 0.65, the second at 0.70, the
    // last at 1.10.
    for (int coin = 0; coin < 10; ++coin)
        AfterUnscaled(0.65f + 0.05f * coin, [] { VibrationUti::Vibrate(40); });
}

} // namespace game
