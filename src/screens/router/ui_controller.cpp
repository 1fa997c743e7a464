#include "screens/router/ui_controller.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/sound/vibration_uti.h"
#include "puzzle/boosters/popup_booster.h"
#include "puzzle/progress/popup_hard_level.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/overlays/animation_loading.h"
#include "screens/popups/popup_hint.h"

namespace game {

UiController& Screens() {
    return *GameManager::Instance()->UiController();
}

void UiController::OnStart() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnStartLevelHard.Add(this, &UiController::SetShowLevelHard);
    broker.RegisterDynamicEvent("play_level_special", this, [this] { SetShowLevelSpecial(); });
    broker.RegisterDynamicEvent("vibra_coin", this, [this] { VibraCoin(); });
    UiMainLobby->InitEvent();
}

void UiController::OpenLoading(bool isLoading) {
    if (LoadingAnimation) LoadingAnimation->SetAnimation(isLoading);
}

void UiController::OpenUiWin([[maybe_unused]] int gold) {
    // PENDING(UiWin): "tea_break_duration", InterIngame::ShowInter("endgame_win"), then show, Init(gold),
    // end-game sound
}

void UiController::OpenUiLose() {
    // PENDING(UiLose): UiLose->Show(true, true);
}

void UiController::OpenPopupBooster() {
    PopupBooster->Show(true, true);
}

void UiController::OpenPopupHint() {
    PopupHint->Init();
    PopupHint->Show(true, true);
}

void UiController::OpenPopupRewardEndGame(const RewardEndGame&, TypeDialogReward) {
    // PENDING(PopupRewardEndGame): unless shown: show, Init(reward, type), log "Open popup reward"
}

void UiController::OpenPopupRewardLucky(const DataRewardLuckyWheel&) {
    // PENDING(PopupRewardEndGame): unless shown: show, InitChallenge(reward)
}

void UiController::ActivePopupNotiNoInternet(bool isActive) {
    PopupNotiNoInternet->SetActive(isActive);
}

void UiController::SetShowLevelHard(bool isHard) {
    isShowHard = isHard;
    EventBroker::Instance()->OnFinishLoadingAnimation.AddOnce(this, [this] { OpenPopupHard(); });
}

void UiController::OpenPopupHard() {
    if (std::exchange(isShowHard, false)) PopupHardLevel->Show(true, true);
}

void UiController::SetShowLevelSpecial() {
    EventBroker::Instance()->OnFinishLoadingAnimation.AddOnce(this, [this] { OpenPopupSpecial(); });
}

void UiController::OpenPopupSpecial() {
    // PENDING(PopupSpecialLevel): PopupSpecialLevel->Init(); PopupSpecialLevel->Show(true, true);
}

void UiController::VibraCoin() {
    for (int coin = 0; coin < 10; ++coin)
        AfterUnscaled(0.65f + 0.05f * coin, [] { VibrationUti::Vibrate(40); });
}

} // namespace game
