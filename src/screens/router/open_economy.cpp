#include "screens/router/ui_controller.h"

#include "economy/lives/popup_lose_lives.h"
#include "economy/lives/popup_out_of_lives.h"

namespace game {

void UiController::OpenPopupLoseLives(game::UiLose* uiLose) {
    PopupLoseLives->Init(uiLose, false);
}

void UiController::OpenPopupOutOfLives() {
    PopupOutOfLives->Init();
    PopupOutOfLives->Show(true, true);
}

void UiController::OpenLuckyWheel() {
    // PENDING(LuckyWheel): show
}

void UiController::OpenShopEvent() {
    // PENDING(UiShopEvent): emit task ShopSkin, Init, show
}

void UiController::OpenPopupOpenGacha(const RewardEndGame&) {
    // PENDING(PopupOpenGacha): Init(reward), show
}

void UiController::OpenUIRace() {
    // PENDING(UIRace): Init, show
}

void UiController::OpenPiggyBank() {
    // PENDING(UiPiggyBank): Init, show, Analytics::LogShowPiggyBank
}

void UiController::OpenUIPiggyEarn(int) {
    // PENDING(UIPiggyEarn): Init(amount), show
}

void UiController::OpenUiProfile() {
    // PENDING(UiProfile): Init, show
}

void UiController::OpenUiTopChart() {
    // PENDING(UiTopChart): emit task Ranking, Init, show
}

} // namespace game
