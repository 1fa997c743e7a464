/*
 * Shows the shop's dot while the gold covers one draw, checking at Init and again whenever a coin
 * update is announced, and opens the shop on a click.
 */
#include "economy/skin_shop/btn_shop_event.h"

#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/profile.h"
#include "economy/skin_shop/gacha.h"
#include "screens/router/ui_controller.h"

namespace game {

void BtnShopEvent::OnCreate() {
    PlayerDataManager::Instance()->actionUITop.Add(this, &BtnShopEvent::UpdateUIHaveAnim);
}

void BtnShopEvent::ShowNotification() {
    notification->SetActive(Profile::GetGold() >= gacha::kPrice);
}

void BtnShopEvent::UpdateUIHaveAnim(TypeItem type) {
    // Other items do not affect whether a draw can be paid.
    if (type == TypeItem::Coin) ShowNotification();
}

void BtnShopEvent::OnClickBtnShopEvent() {
    Screens().OpenShopEvent();
    SoundManager::Instance()->PlaySoundButton();
}

} // namespace game
