#include "screens/router/ui_controller.h"

namespace game {

void UiController::OpenShopIap(game::UiLose*) {
    // PENDING(ShopIAP): emit task ShopIAP, show, InitEndgame(uiLose)
}

void UiController::OpenPopupPack(IdPack) {
    // PENDING(PopupValentinePack): show the popup of the pack
}

void UiController::OpenPopupStarterPack() {
    // PENDING(PopupStarterPack): show
}

void UiController::OpenUILifeOffer() {
    // PENDING(PopUpLifeOffer): PopupLifeOffer->Show();
}

void UiController::OpenPackSaleHalloween() {
    // PENDING(PopupHalloween): show
}

void UiController::OpenPopupNotEnoughGold() {
    // PENDING(PopupNotEnoughGold): show
}

} // namespace game
