/*
 * Offers three lengths of time without ads, one for gold and two as packs. The constructor lays
 * them out as rows of the same make, OnCreate ties up the taps, and Show brings prices and
 * availability up to date before the popup appears. Gold is handled here from payment to
 * extension, while the packs are left to their ElementPackIap buttons.
 */
#include "services/offers/ui_no_ads.h"

#include "core/config/kestal_remote_config.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/profile.h"
#include "screens/kit/kit.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/shop/element_pack_iap.h"
#include "services/shop/pack_cards.h"
#include "services/shop/shop_catalogue.h"

namespace game {
namespace {

// This one value gives the button's caption, the test for enough gold and the sum taken, so the
// three cannot drift apart.
constexpr int kGoldPrice = 1500;
constexpr int kMinutesForGold = 10;

/// A length of time on the left, and a button of type `T` on the right.
template <class T, class... Args>
T& AddOption(ParentObject list, std::string rowName, std::string length, std::string name, Args... args) {
    Box& row = AddWell(list, std::move(rowName)).Sized(760, 160);
    AddCaption(row, "txtLength", std::move(length), 54)
        .SetAlignment(Anchor::Left)
        .Pin(Anchor::Left, {44, 0})
        .Sized(360, 90);
    // The remaining arguments go to the constructor of `T` after the name: the pack for an
    // ElementPackIap, or caption, tone and icon for a SlabButton.
    return AddChild<T>(row, std::move(name), args...).Pin(Anchor::Right, {-26, 6}).Sized(300, 104);
}

ElementPackIap& AddPackOption(ParentObject list, std::string name, IdPack pack) {
    // The length shown is the duration of the pack's first reward, in days. The list must not be
    // empty, and the reward that carries the length must stay first in the catalogue.
    const float days = ShopCatalogue::Get().Contents(pack).listRewardPack.front().duration;
    return AddOption<ElementPackIap>(list, EnumName(pack), DaysText(days), std::move(name), pack);
}

} // namespace

UINoAds::UINoAds() {
    Panel& board = BuildPopup("NO ADS", {920, 1120});
    AddChild<Image>(board, "picture", "icons/no_ads").Pin(Anchor::Top, {0, -110}).Sized(320, 320);
    ColumnLayout& list =
        AddChild<ColumnLayout>(board, "options", 24, Anchor::Center).Stretch({0, 450, 0, 100});
    btnVideo = AddOption<SlabButton>(list, "videoSection", fmt::format("{} minutes", kMinutesForGold),
                                     "btnVideo", std::to_string(kGoldPrice), palette::kNeutral, "icons/gold");
    // The button's parent is the row made by AddOption, so hiding it removes the length text along
    // with the button.
    videoSection = btnVideo->object.Parent();
    btnPurchase = AddPackOption(list, "btnPurchase", IdPack::NO_ADS_DAY);
    btnNoAdPremium = AddPackOption(list, "btnNoAdPremium", IdPack::NO_ADS_PREMIUM);
    btnExit = board.AddCloseButton("btnExit");
}

bool UINoAds::IsGoldOffered() {
    // The offer stands unless the remote config turns it off; true is the fallback.
    return KestalRemoteConfig::GetBoolConfig("config_video_no_ads", true);
}

void UINoAds::OnCreate() {
    CloseOnClick(*btnExit);
    btnVideo->onClick.Add(this, &UINoAds::BuyWithGold);
}

void UINoAds::Show() {
    videoSection->SetActive(IsGoldOffered());
    // Exactly 1500 gold is enough; 1499 leaves the button disabled.
    btnVideo->SetInteractable(Profile::GetGold() >= kGoldPrice);
    btnPurchase->Init();
    btnNoAdPremium->Init();
    Show(true, true);
}

void UINoAds::BuyWithGold() {
    SoundManager::Instance()->PlaySoundButton();
    // The balance is tested again at the tap, since the button's state dates from the opening.
    // With 1800 gold the purchase leaves 300 and adds ten minutes.
    if (Profile::GetGold() < kGoldPrice) return;
    Profile::AddGold(-kGoldPrice, "no_ad");
    PellinoAdManager::ExtendNoAds(TimeSpan::FromMinutes(kMinutesForGold));
    OnBackPressed();
}

} // namespace game
