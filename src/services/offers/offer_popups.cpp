/*
 * Each constructor builds a board, has AddPackOffer fill it and keeps the purchase button that
 * comes back. Opening a popup calls that button's Init, so the offer is brought up to date each
 * time. The life, no-ads and Valentine popups close on the button's purchaseSuccess. The life
 * offer has a second way through: a rewarded video whose callback ends in GrantLife.
 */
#include "services/offers/offer_popups.h"

#include "core/sound/sound_manager.h"
#include "economy/lives/lives_helper.h"
#include "screens/kit/kit.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/analytics/analytics.h"
#include "services/offers/no_ads_timer.h"
#include "services/offers/offer_animations.h"
#include "services/offers/offer_buttons.h"
#include "services/offers/offer_layout.h"
#include "services/shop/element_pack_iap.h"
#include "services/shop/shop_catalogue.h"

namespace game {
namespace {

constexpr int kLivesThatEndTheVideoOffer = 5;

// Finds a part that AddPackOffer made by its child name. The result is used unchecked, so the name
// must exist on the board and carry an Image; a part renamed there must be renamed in the calls
// here too.
Image& PartOf(Panel& board, std::string_view name) {
    return *board.object.Find(name)->Get<Image>();
}

/// A pill across the foot of the offer's picture.
Label& AddTimeTag(Panel& board, std::string name) {
    // The picture is centred at -330 and 400 high, so its lower edge is at -530. The tag spans
    // -476 to -544 and lies across that edge.
    Label& label = AddChild<Pill>(board, "time", "", "icons/clock")
                       .PinCenter(Anchor::Top, {0, -510})
                       .Sized(380, 68)
                       .label;
    label.object.name = std::move(name);
    return label;
}

} // namespace

PopUpLifeOffer::PopUpLifeOffer() {
    constexpr float kVideoRow = 170;
    // The board grows by the same 170 that AddPackOffer gets as `below`, to 1410 in all, so the
    // pack's parts keep their spacing and the new strip holds the video button.
    Panel& board = BuildPopup("", kOfferBoardSize + Vec2(0, kVideoRow));
    btnPurchase = AddPackOffer(board, IdPack::IMMORTAL_OFFER, "Play on and on, and never run out of hearts.",
                               kVideoRow);
    btnVideo = AddVideoButton(board, "btnVideo", "+1 life").Pin(Anchor::Bottom, {0, 80}).Sized(520, 124);
    btnExit = board.AddCloseButton("btnExit");
    object.Add<LifeOfferButtonAnimation>(PartOf(board, "picture").rect);
}

void PopUpLifeOffer::OnCreate() {
    CloseOnClick(*btnExit);
    btnPurchase->purchaseSuccess.Add(this, &PopUpLifeOffer::OnClickPurchase);
    btnVideo->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        // The life is given in the callback and not on the tap, so it depends on the ad manager
        // reporting the reward.
        PellinoAdManager::ShowAdsReward(
            this, [this] { GrantLife(); }, "one_more_live");
    });
}

void PopUpLifeOffer::Show() {
    Show(true, true);
    // With 4 lives the video can be chosen, with 5 it cannot. This is settled on opening and not
    // followed while the popup is up.
    btnVideo->SetInteractable(LivesHelper::Lives() < kLivesThatEndTheVideoOffer);
    btnPurchase->Init();
}

void PopUpLifeOffer::GrantLife() {
    LivesHelper::SetLives(LivesHelper::Lives() + 1);
    // The lives are read again after the change, so the log carries the stored total: from 2
    // lives, 1 earned and 3 held.
    Analytics::LogEarnCurrency(1, LivesHelper::Lives(), "life_offer", "heart");
    OnBackPressed();
}

PopupNoAdsBrox::PopupNoAdsBrox() {
    Panel& board = BuildPopup("", kOfferBoardSize);
    btnPurchase = AddPackOffer(board, IdPack::NOADS_BROX_PRE,
                               "No banner and no breaks. Reward videos stay yours to choose.");
    btnPurchase->purchaseSuccess.Add(this, [this] { Show(false, true); });
    CloseOnClick(board.AddCloseButton("btnExit"));
    object.Add<NoadsButtonAnimation>(PartOf(board, "glow"), PartOf(board, "picture"));
}

void PopupNoAdsBrox::Show() {
    Analytics::LogEventSelectContent("button_open_noads_lobby");
    btnPurchase->Init();
    Show(true, true);
}

PopupHalloween::PopupHalloween() {
    Panel& board = BuildPopup("", kOfferBoardSize);
    btnBuy = AddPackOffer(board, IdPack::HALLOWEEN, "All treats and no tricks, until the candle goes out.");
    // Uses the lobby button's own time source, so both count to the same end. At zero the tag
    // reads "END".
    AddTimeTag(board, "txtTimeSale").object.Add<Countdown>(ButtonHalloween::TimeLeft, [](TimeSpan left) {
        return left > TimeSpan() ? countdown::DaysHours(left) : "END";
    });
    CloseOnClick(board.AddCloseButton());
}

void PopupHalloween::Show(bool isShown, bool hideMain) {
    UICanvasPopup::Show(isShown, hideMain);
    if (isShown) Init();
}

void PopupHalloween::Init() {
    btnBuy->Init();
}

PopupValentinePack::PopupValentinePack(IdPack pack) {
    Panel& board = BuildPopup("", kOfferBoardSize);
    // IsPass decides both the pitch and, below, whether there is a time tag; the Valentine pack
    // gets none.
    btnBuy = AddPackOffer(board, pack,
                          IsPass(pack) ? "No ads, and fresh tickets every day that it runs."
                                       : "A little something for the one who loves puzzles.");
    btnBuy->purchaseSuccess.Add(this, [this] { OnBackPressed(); });
    if (IsPass(pack)) AddTimeTag(board, "txtTime").object.Add<NoAdsTimer>(pack);
    CloseOnClick(board.AddCloseButton("btnHome"));
}

// The caller's second argument is ignored: the base always gets false, so opening this popup does
// not ask for the main view to be hidden.
void PopupValentinePack::Show(bool isShown, bool) {
    UICanvas::Show(isShown, false);
    if (isShown) Init();
}

void PopupValentinePack::Init() {
    btnBuy->Init();
}

} // namespace game
