#include "screens/router/ui_controller.h"

namespace game {

void UiController::OpenPopupLoseLives(game::UiLose*) {
    // PENDING(PopupLoseLives): Init(uiLose, false), show
}

void UiController::OpenPopupOutOfLives() {
    // PENDING(PopupOutOfLives): Init, show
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
