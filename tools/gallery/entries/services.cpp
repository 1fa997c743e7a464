/*
 * Registers pictures of the shop, the offers and the platform's own sheets: purchase,
 * advertisement and consent. ShopAt and OfferOf build definitions for entries that differ only in
 * a scroll position or a pack, and the remaining entries spell out their own `open`. None sets a
 * level, so all of them show the player at the default level 36.
 */
#include "core/player/player_data_manager.h"
#include "drive/ui_search.h"
#include "gallery/gallery.h"
#include "platform/services/remote_config.h"
#include "screens/router/ui_controller.h"
#include "services/ads/inter_ingame.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/local/consent_form.h"
#include "services/offers/offer_popups.h"
#include "services/offers/ui_no_ads.h"
#include "services/shop/shop_iap.h"

namespace game {
namespace {

// `position` is captured by value because the lambda is stored in the gallery's list and runs long
// after this function has returned. The scrollbar is moved after the shop opens, so that opening
// cannot undo it.
GalleryEntry::Definition ShopAt(std::string name, float position) {
    return {.name = std::move(name), .open = [position](Driver&) {
                Screens().OpenShopIap();
                Screens().ShopIap->Scrollbar->SetValue(position);
            }};
}

// Captures the pack by value for the same reason as ShopAt.
GalleryEntry::Definition OfferOf(std::string name, IdPack pack) {
    return {.name = std::move(name), .open = [pack](Driver&) { Screens().OpenPopupPack(pack); }};
}

const GalleryEntry shop(ShopAt("ShopIAP", ShopIAP::kTop));
const GalleryEntry tokens(ShopAt("ShopIAP_tokens", ShopIAP::kTokens));
const GalleryEntry lives(ShopAt("ShopIAP_lives", ShopIAP::kLives));
// This position and the one for the no-ads shelf are plain numbers, while the other shelves use
// constants of ShopIAP. If the shop's contents change in height, these two have to be adjusted
// here.
const GalleryEntry passes(ShopAt("ShopIAP_passes", 0.54f));
const GalleryEntry noAdsShelf(ShopAt("ShopIAP_no_ads", 0.27f));
const GalleryEntry gold(ShopAt("ShopIAP_gold", ShopIAP::kGold));

const GalleryEntry tray({.name = "LobbyOffers", .open = [](Driver& driver) { Click(driver, "btnOffers"); }});
const GalleryEntry vip(OfferOf("PopupValentinePack_vip", IdPack::VIP_7));
const GalleryEntry valentine(OfferOf("PopupValentinePack", IdPack::VALENTINE_PACK));
const GalleryEntry lifeOffer({.name = "PopUpLifeOffer",
                              .open = [](Driver&) { Screens().OpenUILifeOffer(); }});
const GalleryEntry noAdsOffer({.name = "PopupNoAdsBrox",
                               .open = [](Driver&) { Screens().PopupNoAdsBrox->Show(); }});
const GalleryEntry noAds({.name = "UINoAds", .open = [](Driver&) { Screens().UINoAds->Show(); }});
// The time is set before the offer opens, 53.5 hours after the present moment and not at a fixed
// date, so the picture has the same time left on any day.
const GalleryEntry halloween({.name = "PopupHalloween", .open = [](Driver&) {
                                  PlayerDataManager::SetTimeHalloween(Clock::Now().AddHours(53.5));
                                  Screens().OpenPackSaleHalloween();
                              }});

// Reaches the sheet as a player would, through the buy button of the pack's popup, which must
// therefore be open first.
const GalleryEntry sheet({.name = "PurchaseSheet", .open = [](Driver& driver) {
                              Screens().OpenPopupPack(IdPack::VIP_7);
                              Click(driver, "PopupVIP7/btnBuy");
                          }});
const GalleryEntry adCard({.name = "AdCard",
                           .open = [](Driver&) { PellinoAdManager::ShowAdsReward({}, "gallery"); }});
const GalleryEntry consent({.name = "ConsentForm", .open = [](Driver&) {
                                LazyScreen<ConsentForm>("ConsentForm", ScreenLayer::Service)->Ask({});
                            }});
// The order matters: the override and the skipped time must both be in effect when ShowInter is
// called, since it is called only once. The skip moves the game's clock, so nobody has to wait for
// it.
const GalleryEntry teaBreak({.name = "InterIngame", .open = [](Driver&) {
                                 platform::RemoteConfig().Override("tea_break_duration", "5");
                                 Clock::Skip(600);
                                 InterIngame::Instance()->ShowInter("endgame_win");
                             }});

} // namespace
} // namespace game
