#include "screens/router/ui_controller.h"

#include "core/events/event_broker.h"
#include "screens/router/task_type.h"
#include "services/offers/offer_popups.h"
#include "services/shop/shop_iap.h"

namespace game {

void UiController::OpenShopIap(game::UiLose* uiLose) {
    EventBroker::Instance()->EmitOpenUITask(TaskType::ShopIAP);
    ShopIap->Show(true, true);
    ShopIap->InitEndgame(uiLose);
}

void UiController::OpenPopupPack(IdPack pack) {
    if (pack == IdPack::VIP_30) PopupVIP30->Show(true, true);
    if (pack == IdPack::VIP_7) PopupVIP7->Show(true, true);
    if (pack == IdPack::VIP_3) PopupVIP3->Show(true, true);
    if (pack == IdPack::VALENTINE_PACK) PopupValentinePack->Show(true, true);
    // PENDING(PopupStarterPack): STARTER_PACK, MEGA_BUNDLE, SUPER_BUNDLE
}

void UiController::OpenPopupStarterPack() {
    // PENDING(PopupStarterPack): show
}

void UiController::OpenUILifeOffer() {
    PopupLifeOffer->Show();
}

void UiController::OpenPackSaleHalloween() {
    PopupHalloween->Show(true, true);
}

void UiController::OpenPopupNotEnoughGold() {
    // PENDING(PopupNotEnoughGold): show
}

} // namespace game
