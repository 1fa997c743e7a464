/*
 * The constructors tie each tap to a popup opened through Screens(), with OnTap adding the click
 * sound. Visibility is a separate matter: where an Init sets it, it reads the current state at
 * that moment, so the owner calls Init again when that may have changed. ButtonPack also runs its
 * Init when a pack is bought.
 */
#include "services/offers/offer_buttons.h"

#include "core/config/constants.h"
#include "core/flow/stage_data.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "screens/kit/countdown.h"
#include "screens/router/ui_controller.h"
#include "services/analytics/analytics.h"
#include "services/offers/offer_popups.h"
#include "services/shop/purchase_record.h"
#include "services/shop/shop_catalogue.h"

namespace game {
namespace {

// The action is moved into the listener, so the caller need not keep it alive.
void OnTap(Button& button, std::function<void()> action) {
    button.onClick.Add(button, [action = std::move(action)] {
        SoundManager::Instance()->PlaySoundButton();
        action();
    });
}

/// What fits on the button's tag.
std::string ShortName(IdPack pack) {
    // Passes and the Valentine pack have fixed tags. Others take the first word of their catalogue
    // name: "Mega Bundle" would give "Mega". A name without a space is kept whole, because `find`
    // then returns npos.
    if (IsPass(pack)) return "VIP";
    if (pack == IdPack::VALENTINE_PACK) return "Sale";
    const std::string& name = ShopCatalogue::Get().Contents(pack).name;
    return name.substr(0, name.find(' '));
}

} // namespace

ButtonHalloween::ButtonHalloween() : Placed("features/halloween", "") {
    caption.object.name = "txtTime";
    caption.object.Add<Countdown>(TimeLeft, countdown::DaysHours);
    OnTap(*this, [] {
        Analytics::LogEventSelectContent("button_open_pack_halloween", "button", "HALLOWEEN");
        Screens().OpenPackSaleHalloween();
    });
}

bool ButtonHalloween::IsOffered() {
    return StageData::DisplayStage() >= Constants::LEVEL_SHOW_PACK() &&
           !PlayerDataManager::GetBuyPack(IdPack::HALLOWEEN) && PlayerDataManager::IsTimeHalloween();
}

// Stops at zero once the sale's end has passed, so callers never get a negative span.
TimeSpan ButtonHalloween::TimeLeft() {
    return std::max(PlayerDataManager::GetTimeHalloween() - Clock::Now(), TimeSpan());
}

void ButtonHalloween::Init() {
    object.SetActive(IsOffered());
}

ButtonLifeOffer::ButtonLifeOffer() : Placed("features/life_offer", "Lives") {
    OnTap(*this, [] {
        Analytics::LogEventSelectContent("button_open_life_offer");
        Screens().OpenUILifeOffer();
        LogInfo("Open life offer");
    });
}

// Leaves visibility alone, so the button stays in the tray whatever the player has bought.
void ButtonLifeOffer::Init() {
    LogInfo("Animation Button Life Offer");
}

ButtonNoAds::ButtonNoAds() : Placed("icons/no_ads", "No Ads") {
    OnTap(*this, [] { Screens().PopupNoAdsBrox->Show(); });
}

void ButtonNoAds::Init() {
    object.SetActive(!PlayerDataManager::IsNoAds());
}

// `id` in the base's arguments is the parameter; the member of that name is set only after the
// base is built.
ButtonPack::ButtonPack(IdPack id) : Placed(ShopCatalogue::Get().Product(id).picture, ShortName(id)), id(id) {
    OnTap(*this, [id] { Screens().OpenPopupPack(id); });
    OnPackBought().Add(this, &ButtonPack::Init);
}

// Only hides, never shows. A purchase therefore cannot bring up a button that LobbyOffers keeps
// hidden; the next pack of a series appears when the tray is next opened.
void ButtonPack::Init() {
    if (PlayerDataManager::GetBuyPack(id)) object.SetActive(false);
}

void ButtonTimer::Init() {
    object.SetActive(Helper::IsOnEventSale());
}

} // namespace game
