/*
 * Offers lives for gold or for a video, beside a badge with the present count. Init fills in the
 * texts that depend on the lives and the price. Both purchases go through LivesHelper::SetLives,
 * which saves the count and raises OnLivesChanged; the popup listens to that event too, and closes
 * itself once the lives are full.
 */
#include "economy/lives/popup_out_of_lives.h"

#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "core/wallet/profile.h"
#include "economy/lives/lives_badge.h"
#include "economy/lives/lives_helper.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/analytics/analytics.h"
#include "services/shop/shop_iap.h"

namespace game {

PopupOutOfLives::PopupOutOfLives() {
    Panel& board = BuildPopup("Out of lives", {860, 1100});
    txtTitle = board.ribbon.title;
    btnBack = board.AddCloseButton("btnBack");
    AddChild<Image>(board, "picture", "boosters/revive").At(0, 270).Sized(380, 380);
    AddBody(board, "txtNext", "Next life in", 44).At(0, 66).Sized(600, 70);
    // Inside this class the plain name means the member, so the type needs its namespace.
    LivesBadge = AddChild<game::LivesBadge>(board, "LivesBadge").At(10, -36).Scaled(1.3f);

    auto& buttons = AddChild<ColumnLayout>(board, "buttons", 36).Pin(Anchor::Bottom, {0, 90});
    SlabButton& refill = AddChild<SlabButton>(buttons, "btnRefill").Sized(620, 136);
    txtPriceReborn = AddPricedCaption(refill, "Refill", "txtPriceReborn");
    btnRefill = refill;
    btnOneMoreLive = AddVideoButton(buttons, "btnOneMoreLive", "+1 life").Sized(620, 136);
}

void PopupOutOfLives::OnCreate() {
    CloseOnClick(*btnBack);
    btnRefill->onClick.Add(this, &PopupOutOfLives::OnClickRefill);
    btnOneMoreLive->onClick.Add(this, &PopupOutOfLives::OnClickBtnOneMoveLive);
    // The last missing life may come back while the player thinks, and then there is nothing to sell.
    LivesHelper::OnLivesChanged().Add(this, [this] {
        // Lives() may itself have raised this event. The new count and its moved timestamp are
        // saved by then, so reading it again here does not add the same lives twice.
        if (isShow && LivesHelper::Lives() >= LivesHelper::MAX_LIVES()) OnBackPressed();
    });
}

void PopupOutOfLives::Init() {
    LivesBadge->Init();
    // The popup can also be opened with lives in hand, and the title then says so.
    txtTitle->SetText(LivesHelper::Lives() > 0 ? "More lives" : "Out of lives");
    txtPriceReborn->SetText(fmt::format("{} <sprite=0>", Helper::CoinReborn));
}

void PopupOutOfLives::OnClickRefill() {
    // Exactly the price is enough. With less, nothing is taken and the shop opens at its lives
    // instead.
    if (Profile::GetGold() >= Helper::CoinReborn) {
        SoundManager::Instance()->PlaySoundPurchase();
        Analytics::LogEventSelectContent("button_refill_gold");
        Profile::AddGold(-Helper::CoinReborn, "refill_lives");
        LivesHelper::SetLives(LivesHelper::MAX_LIVES());
    } else {
        SoundManager::Instance()->PlaySoundButton();
        Analytics::LogEventSelectContent("button_refill_open_shop");
        Screens().OpenShopIap();
        Screens().ShopIap->Scrollbar->SetValue(ShopIAP::kLives);
    }
    OnBackPressed();
}

void PopupOutOfLives::OnClickBtnOneMoveLive() {
    SoundManager::Instance()->PlaySoundButton();
    PellinoAdManager::ShowAdsReward(
        this, [this] { OnGetOneMoreLive(); }, "one_more_live");
}

void PopupOutOfLives::OnGetOneMoreLive() {
    Analytics::LogEventSelectContent("button_ads_add_one_live");
    // Lives() counts in what has come back before the one is added, and SetLives holds the sum to
    // the maximum: with a maximum of 5, 4 becomes 5 and 5 stays 5.
    LivesHelper::SetLives(LivesHelper::Lives() + 1);
    OnBackPressed();
}

} // namespace game
