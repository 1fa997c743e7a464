/*
 * Shows one booster with either a Use button or the ways to get more, depending on the stock. Init
 * stores the booster, fills in the texts, chooses the buttons and pauses the game, so it has to
 * run before each opening. A purchase takes the payment, counts the buy, and goes through
 * OnClickBtnUse, which adds the stock, tells the board and closes. The buy count in the statistics
 * sets the next token price and decides whether a video is offered.
 */
#include "puzzle/boosters/popup_booster.h"

#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/statistics/statistic.h"
#include "core/wallet/profile.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/boosters/booster_look.h"
#include "puzzle/boosters/booster_rules.h"
#include "puzzle/boosters/canvas_button_booster.h"
#include "puzzle/boosters/skill_manager.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/analytics/analytics.h"
#include "services/shop/shop_iap.h"

namespace game {
namespace {

constexpr Vec2 kButtonSize{350, 140};
/// Players of this tier are offered a video for every buy, and others only for a level's first.
constexpr int kUnlimitedVideoTier = 3;

enum class Currency { Gold, Token, SemiToken };

// The result depends on the order of the enum: everything from RemovePin_Gold on costs gold, Hint
// to Revive inclusive costs semi tokens, and the rest costs tokens. Inserting or moving a booster
// can change its currency without an error.
Currency CurrencyOf(Booster booster) {
    if (booster >= Booster::RemovePin_Gold) return Currency::Gold;
    return booster >= Booster::Hint && booster <= Booster::Revive ? Currency::SemiToken : Currency::Token;
}

Badge& AddAmountTag(SlabButton& button, std::string name) {
    return AddChild<Badge>(button.face, std::move(name), "1");
}

} // namespace

PopupBooster::PopupBooster() {
    Panel& board = BuildPopup(" ", {880, 960});
    txtBooster = board.ribbon.title;
    txtBooster->object.name = "txtBooster";
    backButton = btnExit = board.AddCloseButton("btnExit");

    AddChild<Rays>(board, "rays").At(0, 150).Sized(540, 540);
    icon = AddChild<Image>(board, "icon").At(0, 150).Sized(340, 340);
    txtDescription = AddBody(board, "txtDescription", "").At(0, -130).Sized(760, 120);

    // All buttons share this row, and InitButton switches on those that apply.
    auto& buttons = AddChild<RowLayout>(board, "buttons", 44).At(0, -310);
    const auto addButton = [&](const char* name, const char* caption, Sprite sign) -> SlabButton& {
        return AddChild<SlabButton>(buttons, name, caption, palette::kConfirm, sign).Sized(kButtonSize);
    };
    btnUse = addButton("btnUse", "Use", {}).Wide(480);
    btnCoin = addButton("btnCoin", "", {});
    btnCoin->caption.SetRich();
    btnTicket = addButton("btnTicket", "", "icons/token");
    btnSemiToken = addButton("btnSemiToken", "", "icons/semi_token");
    btnVideo = AddVideoButton(buttons, "btnVideo", "Free").Sized(kButtonSize);
    tagCoin = AddAmountTag(*btnCoin, "tagCoin");
    tagCoin->label.object.name = "txtNumberBoosterBuy";
    // The tag's fixed 1 matches the single turn that a video grants.
    AddAmountTag(*btnVideo, "tagVideo");
}

void PopupBooster::OnCreate() {
    btnVideo->onClick.Add(this, &PopupBooster::OnClickBtnVideo);
    btnTicket->onClick.Add(this, &PopupBooster::OnClickBtnTicket);
    btnSemiToken->onClick.Add(this, &PopupBooster::OnClickBtnSemiToken);
    btnCoin->onClick.Add(this, &PopupBooster::OnClickBtnCoin);
    btnExit->onClick.Add(this, &PopupBooster::OnClickBtnExit);
    btnUse->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        OnClickBtnUse(true, 0);
    });
}

// The type is qualified because the member Booster hides the enum's name inside the class.
void PopupBooster::Init(game::Booster booster) {
    Booster = booster;
    InitUI();
    InitButton();
    GameManager::Instance()->Pause();
}

void PopupBooster::InitUI() {
    txtBooster->SetText(BoosterName(Booster));
    txtDescription->SetText(BoosterDescription(Booster));
    icon->SetSprite(BoosterIcon(Booster));
}

void PopupBooster::InitButton() {
    // Selling starts when no turn is left. Use is shown in the opposite case, so it never stands
    // beside a buy button.
    const bool isSelling = SkillManager::GetSkillTurn(Booster) < 1;
    const int bought = Statistic::GetField(BuyCounter());
    const Currency currency = CurrencyOf(Booster);
    // Set before the captions, because CoinBooster reads it in its default case. No buys give a
    // price of 1, two buys give 3.
    tokenPrice = bought + 1;

    btnUse->object.SetActive(!isSelling);
    // After one buy the video is gone for most players, while those of tier 3 still see it.
    btnVideo->object.SetActive(isSelling &&
                               (bought == 0 || Constants::COUNTRY_TIER() == kUnlimitedVideoTier));
    btnCoin->SetCaption(fmt::format("<sprite=0> {}", CoinBooster()));
    btnCoin->object.SetActive(isSelling && currency == Currency::Gold);
    // The same constant is added to the stock by OnClickBtnCoin, so the tag and the grant agree.
    tagCoin->SetText(std::to_string(Constants::NUMBER_BOOSTER_BUY()));
    btnTicket->SetCaption(std::to_string(tokenPrice));
    btnTicket->object.SetActive(isSelling && currency == Currency::Token);
    btnSemiToken->SetCaption(std::to_string(tokenPrice));
    btnSemiToken->object.SetActive(isSelling && currency == Currency::SemiToken);
}

int PopupBooster::CoinBooster() const {
    // Before a scope operator the name Booster finds the enum, as the lookup there passes over the
    // data member.
    switch (Booster) {
        case Booster::AddHole_Brox:
            return Constants::COIN_BUY_ADD_HOLE();
        case Booster::AddBlock_Brox:
            return Constants::COIN_BUY_ADD_BLOCK();
        case Booster::BreakOff_Brox:
            return Constants::COIN_BUY_BREAK();
        case Booster::Daily_Swap:
            return Constants::COIN_BUY_SWAP();
        case Booster::Daily_LightBulb:
            return Constants::COIN_BUY_LIGHTBULB();
        default:
            // Boosters without a gold price of their own follow the token price: the third buy
            // costs 3 * TOKEN_2_GOLD.
            return tokenPrice * Constants::TOKEN_2_GOLD;
    }
}

std::string PopupBooster::BuyCounter() const {
    return Statistic::Booster + EnumName(Booster);
}

std::string PopupBooster::SpendSource() const {
    return "booster" + EnumName(Booster);
}

void PopupBooster::CountBuy() {
    Statistic::AddField(BuyCounter(), 1, Statistic::Mode::InScene);
}

// With isUse one owned booster is spent and numberAdd is ignored; otherwise numberAdd goes into
// the stock. Both ways notify the board and the listeners before the popup closes.
void PopupBooster::OnClickBtnUse(bool isUse, int numberAdd) {
    if (isUse) {
        SpendBooster(Booster);
    } else {
        SkillManager::AddSkillTurn(Booster, numberAdd, "Exhausted_Buy");
    }
    EventBroker::Instance()->EmitDynamicEvent(BroxController::kMoveWithoutSuggest);
    EventBroker::Instance()->OnEquipBooster.Raise();
    Close();
}

void PopupBooster::OnClickBtnVideo() {
    SoundManager::Instance()->PlaySoundButton();
    const auto grant = [this] {
        CountBuy();
        Screens().CanvasButtonBooster->ShowTweenCollect(Booster);
        OnClickBtnUse(false, 1);
    };
    PellinoAdManager::ShowAdsReward(this, grant, "video_" + EnumName(Booster));
}

void PopupBooster::OnClickBtnTicket() {
    BuyWithTokens(Profile::GetToken(), Profile::AddToken, ShopIAP::kTokens);
}

void PopupBooster::OnClickBtnSemiToken() {
    BuyWithTokens(Profile::GetSemiToken(), Profile::AddSemiToken, ShopIAP::kSemiTokens);
}

// Shared by both token currencies, which differ in the balance, the spending function and the
// place in the shop.
void PopupBooster::BuyWithTokens(int owned, void (*spend)(int, std::string_view), float shopPosition) {
    SoundManager::Instance()->PlaySoundButton();
    // Having exactly the price is enough. With less, nothing is charged or counted, and the shop
    // opens at the matching position.
    if (owned < tokenPrice) {
        Screens().OpenShopIap();
        Screens().ShopIap->Scrollbar->SetValue(shopPosition);
        return;
    }
    // Spending is an addition of a negative amount: a price of 3 adds -3. The member tokenPrice
    // keeps its old value until InitButton runs again.
    spend(-tokenPrice, SpendSource());
    CountBuy();
    OnClickBtnUse(false, 1);
}

void PopupBooster::OnClickBtnCoin() {
    const int price = CoinBooster();
    if (Profile::GetGold() < price) return OpenShopForGold();

    SoundManager::Instance()->PlaySoundPurchase();
    Profile::AddGold(-price, SpendSource());
    CountBuy();
    OnClickBtnUse(false, Constants::NUMBER_BOOSTER_BUY());
    // The popup is already closed here, but the member still names the booster that was bought.
    Screens().CanvasButtonBooster->ShowTweenCollect(Booster);
}

void PopupBooster::OpenShopForGold() {
    Analytics::LogEventSelectContent("button_booster_open_shop");
    // The popup is hidden without going through Close, so this step does not resume the game.
    Show(false, true);
    ShopIAP& shop = *Screens().ShopIap;
    shop.ActionClose = [this, &shop] {
        shop.ActionClose = nullptr;
        Show(true, true);
        // Run again so that the buttons and prices reflect whatever changed while the shop was
        // open.
        Init(Booster);
    };
    Screens().OpenShopIap();
    shop.InitCurrencies(ShopIAP::kGold);
}

void PopupBooster::OnClickBtnExit() {
    SoundManager::Instance()->PlaySoundButton();
    Close();
}

void PopupBooster::Close() {
    // Resume is called if the game is still paused, so closing does not resume a game that is
    // already running.
    if (GameManager::Instance()->IsPause()) GameManager::Instance()->Resume();
    OnBackPressed();
}

} // namespace game
