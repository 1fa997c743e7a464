/*
 * Builds the row once, then settles in every OnLateUpdate which parts of it show and whether the
 * balances lie under or over the popups, by asking the other screens for their state. The balances
 * have a canvas of their own inside the row, so they can be lifted while the lobby items stay
 * below. A changed balance arrives through actionUITop and goes through UpdateUIHaveAnim to its
 * pill. Received gold goes by way of the coin flight first, whose callback then ends in the same
 * method.
 */
#include "screens/top_bar/ui_top.h"

#include <algorithm>

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/profile.h"
#include "economy/city/building_ui_control.h"
#include "economy/lives/lives_badge.h"
#include "economy/lives/lives_helper.h"
#include "economy/profile/profile_lobby.h"
#include "engine/ui/canvas.h"
#include "modes/character/round/ui_leader_board_endgame.h"
#include "screens/effects/coin_flight.h"
#include "screens/kit/kit.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"
#include "screens/settings/ui_setting.h"
#include "screens/top_bar/currency_pill.h"
#include "services/analytics/analytics.h"

namespace game {
namespace {

constexpr float kRowY = kTopRowY;
constexpr Vec2 kPillSize{320, 76};
constexpr float kPillX = 196;
// The last order before the Popups layer's range begins, so whatever has an order in that range
// covers the row.
constexpr int kUnderPopups = static_cast<int>(ScreenLayer::Popups) * kSortOrdersPerLayer - 1;
constexpr int kOverPopups = static_cast<int>(ScreenLayer::TopBar) * kSortOrdersPerLayer;

bool IsAnyActive(std::initializer_list<const LazyScreenBase*> screens) {
    return std::ranges::any_of(screens, &LazyScreenBase::IsActive);
}

// UiPiggyBank and PopupBooster are also in DealsInTokens: they lift the wallet and bring out the
// tokens. ShopIap is left out because it lifts the wallet only outside the lobby, which
// OnLateUpdate decides.
bool IsPayingOrCharging(const UiController& s) {
    return IsAnyActive({&s.UiWin, &s.UiLose, &s.UIWinChallenge, &s.UIWinDailyChallenge, &s.PopupBooster,
                        &s.PopupOutOfLives, &s.PopupNotEnoughGold, &s.PopupRewardEndGame, &s.PopupOpenChest,
                        &s.popupOpenChestBonusLevel, &s.popupOpenChestWinstreak, &s.PopupEndLevelChest,
                        &s.UIDailyReward, &s.UILiveopsChallenge, &s.LuckeyWheel, &s.UiPiggyBank, &s.UINoAds});
}

bool DealsInTokens(const UiController& s) {
    return IsAnyActive({&s.ShopIap, &s.ShopEvent, &s.UiPiggyBank, &s.PopupBooster});
}

// The button's centre is 26 inside the pill's right edge and its width is 68, so it reaches 60
// inwards and 8 beyond the edge.
Button& AddPlusButton(ParentObject pill, std::string name) {
    return AddGlyphButton(pill, std::move(name), "glyphs/plus", palette::kConfirm)
        .PinCenter(Anchor::Right, {-26, 6})
        .Sized(68, 64);
}

} // namespace

UiTop::UiTop() {
    object.Add<Canvas>(kUnderPopups);
    AddLobbyItems();
    AddWallet();
}

void UiTop::AddLobbyItems() {
    lobbyItems = AddChild(this, "lobbyItems").Stretch().object;
    AddChild<ProfileLobby>(lobbyItems, "ProfileLobby").PinCenter(Anchor::TopLeft, {90, kRowY});
    // The centre lies at -196 + 16 = -180, so the pill spans -340 to -20 and the gold pill, at
    // 196, spans 36 to 356.
    Rect& lives =
        AddChild(lobbyItems, "lives").PinCenter(Anchor::Top, {-kPillX + 16, kRowY}).Sized(kPillSize);
    AddChild<LivesBadge>(lives, "LivesBadge", 62).Stretch();
    moreLiveObj = AddPlusButton(lives, "moreLiveObj");
    btnSetting =
        AddGlyphButton(lobbyItems, "btnSetting", "glyphs/gear").PinCenter(Anchor::TopRight, {-84, kRowY + 6});
}

void UiTop::AddWallet() {
    wallet = AddChild<Canvas>(this, "wallet", kUnderPopups);
    gold = AddChild<CurrencyPill>(wallet, "gold", "txtGold", "icons/gold", Profile::GetGold);
    // The side insets keep the number clear of the picture and of the plus button.
    gold->PinCenter(Anchor::Top, {kPillX, kRowY}).Sized(kPillSize).label.Stretch({82, 0, 68, 0});
    moreGoldObj = AddPlusButton(gold, "moreGoldObj");

    // The token pills span -227 to 3 and -491 to -261, across the place of the lives. They can
    // stand there because OnLateUpdate hides the lobby items whenever it shows them.
    tokens = AddChild(wallet, "tokens").Stretch().object;
    token = AddChild<CurrencyPill>(tokens, "token", "txtToken", "icons/token", Profile::GetToken);
    token->PinCenter(Anchor::Top, {-112, kRowY}).Sized(230, kPillSize.y);
    semiToken = AddChild<CurrencyPill>(tokens, "semiToken", "txtSemiToken", "icons/semi_token",
                                       Profile::GetSemiToken);
    semiToken->PinCenter(Anchor::Top, {-376, kRowY}).Sized(230, kPillSize.y);

    // As a child of the wallet, the flight is hidden, shown and lifted with it.
    coins = AddChild<CoinFlight>(wallet, "coins");
}

void UiTop::OnStart() {
    PlayerDataManager::Instance()->actionUITop.Add(this, &UiTop::UpdateUIHaveAnim);
    // The first values are written without counting, so the row doesn't run up from 0 when it
    // starts. The cast is needed to pass the type check in UpdateUiGold.
    UpdateUiGold(static_cast<int>(TypeItem::Coin));
    UpdateUiToken();
    UpdateUiSemiToken();
    EventBroker::Instance()->OnReciveGold.Add(this, &UiTop::PlayAnimCoin);

    btnSetting->onClick.Add(this, [] { Screens().UIPauseIngame->Open(false); });
    moreGoldObj->onClick.Add(this, [this] {
        LogEventMoreGold();
        Screens().UiMainLobby->OnClickBtnShopIap();
    });
    moreLiveObj->onClick.Add(this, [] {
        SoundManager::Instance()->PlaySoundButton();
        LivesBadge::LogEventMoreLive();
        // With 3 of 5 lives and no immortal time the refill popup opens. With 5 of 5, or during
        // immortal time, there is nothing to refill and the life offer opens instead.
        const bool canRefill =
            LivesHelper::Lives() < LivesHelper::MAX_LIVES() && !PlayerDataManager::IsImmortalTime();
        canRefill ? Screens().OpenPopupOutOfLives() : Screens().OpenUILifeOffer();
    });
}

// Polls instead of being told, so a screen needn't report here when it opens or closes. A new
// screen that needs the balances has to be added to the lists above.
void UiTop::OnLateUpdate() {
    const UiController& screens = Screens();
    // The state alone isn't enough: with the Lobby layer switched off, the row counts as outside
    // the lobby even in the LOBBY state.
    const bool isLobby = GameManager::Instance()->CurrentGameState() == GameState::LOBBY &&
                         LayerRoot(ScreenLayer::Lobby).IsActive();
    const bool showsTokens = DealsInTokens(screens);
    // Being lifted also switches the wallet on below, so a flight in progress keeps its own parent
    // active. The shop needs no lift in the lobby, where the wallet shows anyway.
    const bool isLifted = IsPayingOrCharging(screens) || UiLeaderBoardEndgame::IsShown() ||
                          (!isLobby && screens.ShopIap.IsActive()) || coins->IsFlying();

    // With PopupBooster open in the lobby, the lobby items go, the tokens take their place and the
    // wallet moves over the popups without its plus button.
    lobbyItems->SetActive(isLobby && !showsTokens);
    tokens->SetActive(showsTokens);
    wallet->object.SetActive(isLobby || isLifted || BuildingUIControl::IsShown());
    wallet->SetSortOrder(isLifted ? kOverPopups : kUnderPopups);
    // A town's wallet offers more gold as the lobby's does: the shop opens over the town.
    moreGoldObj->object.SetActive(offersMore && !isLifted && !screens.ShopIap.IsActive());
    // Needs no test for a lifted wallet: the button is among the lobby items, which are never
    // lifted and are hidden with their parent.
    moreLiveObj->object.SetActive(offersMore);
}

void UiTop::SetOffersMore(bool value) {
    offersMore = value;
}

// Any other type is ignored, so a caller may pass on whatever type it has.
void UiTop::UpdateUiGold(int type) {
    if (type == static_cast<int>(TypeItem::Coin)) gold->ShowBalance();
}

void UiTop::UpdateUiToken() {
    token->ShowBalance();
}

void UiTop::UpdateUiSemiToken() {
    semiToken->ShowBalance();
}

void UiTop::SetTextCoin(int value) {
    gold->CountTo(value);
}

void UiTop::SetTextToken(int value) {
    token->CountTo(value);
}

void UiTop::SetTextSemiToken(int value) {
    semiToken->CountTo(value);
}

// Reads the balance from Profile, so the new value has to be stored there before the event is
// raised. A type without a case here changes nothing.
void UiTop::UpdateUIHaveAnim(TypeItem type) {
    switch (type) {
        case TypeItem::Coin:
            SetTextCoin(Profile::GetGold());
            return gold->Punch();
        case TypeItem::Token:
            SetTextToken(Profile::GetToken());
            return token->Punch();
        case TypeItem::Semi_Token:
            SetTextSemiToken(Profile::GetSemiToken());
            return semiToken->Punch();
    }
}

void UiTop::PlayAnimCoin(Object& startPos) {
    LogInfo("<color=red>AnimCoin</color>");
    // Only the call for coin 0 starts the count, so a flight of many coins counts and punches once
    // instead of once for each coin.
    coins->Fly(startPos.Position(), gold->label.rect.Center(), [this](int coin) {
        if (coin == 0) UpdateCoin();
    });
}

void UiTop::LogEventMoreGold() {
    Analytics::LogEventSelectContent("button_add_gold_top_iap");
}

} // namespace game
