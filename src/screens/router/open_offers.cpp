/*
 * Opens the shop and the offer popups. An offer's pack is fixed by the template argument of its
 * LazyScreen member, so the popups are shown here without being told which pack they sell.
 */
#include "screens/router/ui_controller.h"

#include "core/events/event_broker.h"
#include "screens/popups/popup_not_enough_gold.h"
#include "screens/popups/popup_starter_pack.h"
#include "screens/router/task_type.h"
#include "services/offers/offer_popups.h"
#include "services/shop/shop_iap.h"

namespace game {

void UiController::OpenShopIap(game::UiLose* uiLose) {
    EventBroker::Instance()->EmitOpenUITask(TaskType::ShopIAP);
    ShopIap->Show(true, true);
    // Runs after Show, and on every opening: a call without a lose screen passes null, rather than
    // leaving the one from an earlier call.
    ShopIap->InitEndgame(uiLose);
}

void UiController::OpenPopupPack(IdPack pack) {
    // Just the matching popup is built: VIP_7 touches PopupVIP7 and leaves PopupVIP30 and
    // PopupVIP3 unbuilt, though all three share a class.
    if (pack == IdPack::VIP_30) PopupVIP30->Show(true, true);
    if (pack == IdPack::VIP_7) PopupVIP7->Show(true, true);
    if (pack == IdPack::VIP_3) PopupVIP3->Show(true, true);
    if (pack == IdPack::VALENTINE_PACK) PopupValentinePack->Show(true, true);
    if (pack == IdPack::STARTER_PACK) PopupStarterPack->Show(true, true);
    if (pack == IdPack::MEGA_BUNDLE) PopupMegaBundle->Show(true, true);
    if (pack == IdPack::SUPER_BUNDLE) PopupSuperBundle->Show(true, true);
}

void UiController::OpenPopupStarterPack() {
    PopupStarterPack->Show(true, true);
}

void UiController::OpenUILifeOffer() {
    PopupLifeOffer->Show();
}

void UiController::OpenPackSaleHalloween() {
    PopupHalloween->Show(true, true);
}

void UiController::OpenPopupNotEnoughGold(int price) {
    PopupNotEnoughGold->ShowPrice(price);
    PopupNotEnoughGold->Show(true, true);
}

} // namespace game
