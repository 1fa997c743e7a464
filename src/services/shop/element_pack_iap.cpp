/*
 * Sells one pack from a button: it shows the price that IapController holds, and a press asks that
 * controller to buy. The controller grants the gifts first and then raises EventPurchaseSuccess,
 * on which this button records the purchase, tells its own listeners through purchaseSuccess and
 * updates the screen. The controller's event is shared by all such buttons, so a button listens
 * only once its own request was accepted.
 */
#include "services/shop/element_pack_iap.h"

#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/rewards/enum_uti.h"
#include "core/sound/sound_manager.h"
#include "screens/kit/buttons.h"
#include "screens/lose/ui_lose.h"
#include "screens/router/ui_controller.h"
#include "services/shop/iap_controller.h"
#include "services/shop/purchase_record.h"

namespace game {

ElementPackIap::ElementPackIap(IdPack id)
    : id(id), btnBuy(AddChild<SlabButton>(this, "btnBuy", "?").Stretch()) {
    btnBuy.caption.object.name = "txtPrice";
    btnBuy.onClick.Add(this, &ElementPackIap::OnClickBtnBuy);
    Sized(520, 140);
}

void ElementPackIap::Init() {
    if (EnumUti::IsCurrencyPack(id) && txtAmount) {
        txtAmount->SetText(
            fmt::format("+{}", ShopCatalogue::Get().Contents(id).listRewardPack.front().amount));
    }
    if (IsPass(id) && PlayerDataManager::GetExpireVipPackDate(id) > Clock::Now()) SetInteractable(false);
    // The lookup throws for an id with no entry, but the controller's constructor makes one for
    // each product. Until the store has delivered its data the price is "?", so a button shown
    // earlier needs another Init to get the real one.
    btnBuy.SetCaption(GameManager::Instance()->iap->DictInfoPricePack.at(id).localizedPrice());
}

void ElementPackIap::SetInteractable(bool interactable) {
    btnBuy.SetInteractable(interactable);
}

void ElementPackIap::OnClickBtnBuy() {
    IapController& iap = *GameManager::Instance()->iap;
    if (iap.PurchaseProduct(id)) {
        // Replaces the listener of an earlier purchase, which would otherwise record this one a
        // second time. A refused request leaves the event alone, so a press during a running
        // purchase does not cut off the button that waits for it.
        iap.EventPurchaseSuccess.Clear();
        iap.EventPurchaseSuccess.Add(this, &ElementPackIap::OnPurchaseSucess);
    }
    SoundManager::Instance()->PlaySoundButton();
}

void ElementPackIap::OnPurchaseSucess(IdPack idpack, bool isSuccess) {
    if (!isSuccess) return;
    RecordPurchase(idpack);
    purchaseSuccess.Raise();
    LogInfo("<color=yellow>Buy: {}</color>", EnumName(idpack));
    if (IsPass(idpack) || idpack == IdPack::HALLOWEEN) SetInteractable(false);
    // These two packs are tied to the lose screen, which is told to revive only after the purchase
    // is recorded.
    if (idpack == IdPack::ENDGAME_HELP || idpack == IdPack::ENDGAME_HELP_2) {
        Screens().UiLose->ReviveAfterTheGifts();
    }
}

} // namespace game
