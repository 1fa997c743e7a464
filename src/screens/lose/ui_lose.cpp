/*
 * Runs the lose screen: Show starts the day's sale if it is due, and Fill then draws everything
 * from the game's current state. Gold and video revives meet in ReviveSoon and end in
 * ReviveNormal, which checks again that a lost level is still there. The daily mode goes through
 * the booster popup instead, and retry or home leave by loading a stage. Much can happen during
 * the waits, so state is read afresh after them and not carried over.
 */
#include "screens/lose/ui_lose.h"

#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/statistics/statistic.h"
#include "core/wallet/profile.h"
#include "progression/rewards/popup_open_chest.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/boosters/booster.h"
#include "puzzle/boosters/popup_booster.h"
#include "screens/kit/kit.h"
#include "screens/lose/lose_reason_card.h"
#include "screens/router/ui_controller.h"
#include "services/ads/inter_ingame.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/analytics/analytics.h"
#include "services/shop/element_pack_iap.h"
#include "services/shop/shop_iap.h"

namespace game {
namespace {

constexpr const char* kInterstitial = "endgame_lose";

void PlayClick() {
    SoundManager::Instance()->PlaySoundButton();
}

bool IsBoardBlownUp() {
    return Statistic::GetField(Statistic::BoardBlownUp) != 0;
}

// A blown-up board outranks the stored reason: if the time ran out first and a bomb went off
// afterwards, the answer is BOMB and not TIMEOUT.
ReasonLose Reason() {
    return IsBoardBlownUp() ? ReasonLose::BOMB
                            : static_cast<ReasonLose>(Statistic::GetField(Statistic::EndGame));
}

/// A revive adds a hole to the holding row, which only the main puzzle has.
bool CanRowGrow() {
    const BroxController* board = BroxController::Instance();
    // Without a board there is no row to fill up, so the answer is yes. With one, a row already at
    // kMostRowHoles rules the revive out.
    return !board || std::ssize(board->BaseBlock().HolesBlock()) < BroxController::kMostRowHoles;
}

// The routines below can resume after the level has been revived or replaced, so they ask this
// before they act on it.
bool IsLostLevelWaiting() {
    const GameManager& game = *GameManager::Instance();
    const LevelManager* level = game.CurrentLevelManager();
    return game.CurrentGameState() == GameState::END_GAME && level && level->Result() == LevelResult::Lose;
}

// Show calls this before Fill, because Fill reads IsTimeSale to choose which help pack to display.
void StartSaleAtFirstLoss() {
    if (!PlayerDataManager::IsFirstTimeLoseToday()) return;
    LogInfo("<color=yellow>First Lose Today</color>");
    PlayerDataManager::SetTimeFirstLoseToday(Clock::Now());
    PlayerDataManager::SetTimeSale(Clock::Now().AddMinutes(PlayerDataManager::kLoseSaleMinutes));
    PlayerDataManager::SetPurchaseLoseInDay(false);
}

} // namespace

void UiLose::OnCreate() {
    btnHome->onClick.Add(this, &UiLose::OnClickBtnHome);
    btnRevive->onClick.Add(this, &UiLose::OnClickBtnRevive);
    btnReviveReward->onClick.Add(this, &UiLose::OnClickBtnReviveReward);
    btnClose->onClick.Add(this, &UiLose::OnClickBtnRetry);
    btnRetryAll->onClick.Add(this, &UiLose::OnClickBtnRetryAll);
    // A bar that was still swinging when the time ran out may reach a bomb behind this screen.
    EventBroker::Instance()->OnDisableAll.Add(this, [this] {
        if (!object.IsActive()) return;
        // ReviveSoon may have locked the input already, and ReviveNormal turns back once the board
        // is blown up. Without this line the buttons that Fill now offers would stay locked.
        SetInputLocked(false);
        Fill();
    });
}

void UiLose::Show(bool isShown, bool) {
    if (isShown) {
        StartSaleAtFirstLoss();
        Fill();
    } else {
        LogInfo("Hide ui lose");
    }
    // The second argument is false whatever the caller passed for isHideMain.
    UICanvas::Show(isShown, false);
}

void UiLose::Fill() {
    const GameMode mode = GameManager::Instance()->GameMode();
    const ReasonLose reason = Reason();
    LogInfo("<color=red>reason lose: {}</color>", EnumName(reason));
    // This one flag picks the button group, the wording on the card and the height of the board. A
    // blown-up board rules out a revive even when the row has room.
    const bool canRevive = CanRowGrow() && !IsBoardBlownUp();

    ShowAgain();
    // The board sits higher when a revive is offered, which leaves room for the help pack hanging
    // below it.
    panel->At(0, canRevive ? 130 : -30).ribbon.title.SetText(LoseReasonCard::Headline(reason));
    txtLevel->SetText(fmt::format("LEVEL {}", StageData::DisplayStage()));
    reasonCard->Init(reason, canRevive);
    objLoseRevive->SetActive(canRevive);
    objLoseAll->SetActive(!canRevive);
    // Home lies within objLoseAll, so it appears only when no revive is possible. A full row on an
    // intact board offers Retry alone.
    btnHome->object.SetActive(IsBoardBlownUp());

    const bool isSpecialScrew = reason == ReasonLose::BOMB || reason == ReasonLose::SHUTTER_CLOSE;
    // The price is kept in the field, so OnClickBtnRevive charges the same amount that the button
    // shows.
    coinRevive = isSpecialScrew ? Constants::COIN_REVIVE_SPECIAL_SCREW() : Constants::COIN_REVIVE_HOLE();
    // The daily challenge's revive is a booster, whose popup names its own price.
    const bool canReviveAgain = mode != GameMode::Daily;
    txtCoinRevive->SetText(fmt::format("{} <sprite=0>", coinRevive)).object.SetActive(canReviveAgain);
    btnReviveReward->object.SetActive(canReviveAgain);
    btnClose->caption.SetText(mode == GameMode::Challenge ? "Give up" : "Try again");

    objSale->SetActive(PlayerDataManager::IsTimeSale());
    objOriginPrice->SetActive(!PlayerDataManager::IsTimeSale());
    btnBuySale->Init();
    btnBuyOrigin->Init();
}

void UiLose::ShowAgain() {
    objLose->SetActive(true);
}

void UiLose::ClosePopupSale() {
    objSale->SetActive(false);
}

void UiLose::OnClickBtnRevive() {
    PlayClick();
    // Daily is tested before the gold, so coinRevive is never charged in that mode.
    if (GameManager::Instance()->GameMode() == GameMode::Daily) {
        Screens().StartRoutine(ReviveByBooster()); // The router's, because it outlasts this screen's closing.
    } else if (Profile::GetGold() < coinRevive) {
        Analytics::LogEventSelectContent("button_revive_open_shop");
        Screens().ShopIap->Scrollbar->SetValue(ShopIAP::kGold);
        Screens().OpenShopIap(this);
    } else {
        Profile::AddGold(-coinRevive, "Continue_Level");
        InterIngame::Instance()->ShowInter(kInterstitial);
        StartRoutine(ReviveSoon());
    }
}

void UiLose::OnClickBtnReviveReward() {
    PlayClick();
    PellinoAdManager::ShowAdsReward(
        this, [this] { OnReward(); }, "continue_Level");
}

void UiLose::OnReward() {
    // ReviveSoon locks the input while it waits, so a reward that arrives in that time does not
    // start a second revive.
    if (!IsInputLocked()) StartRoutine(ReviveSoon());
}

Routine UiLose::ReviveSoon() {
    SetInputLocked(true);
    co_await Seconds(0.2f);
    ReviveNormal();
}

// Hands the revive over to the booster popup and closes this screen. If the level is still lost
// once both the popup and the shop are closed, the screen returns through Show, which fills it
// anew.
Routine UiLose::ReviveByBooster() {
    Screens().PopupBooster->Init(Booster::Revive_Gold);
    Screens().OpenPopupBooster();
    OnBackPressed();
    // The popup steps aside for the shop, and comes back when that closes.
    co_await Until([] { return !Screens().PopupBooster.IsActive() && !Screens().ShopIap.IsActive(); });
    if (IsLostLevelWaiting()) Show(true);
}

void UiLose::ReviveAfterTheGifts() {
    if (!Screens().PopupOpenChest.IsActive()) return ReviveNormal();
    StartRoutine(ReviveWhenGiftsAreCollected());
}

Routine UiLose::ReviveWhenGiftsAreCollected() {
    co_await Until([] { return !Screens().PopupOpenChest.IsActive(); });
    ReviveNormal();
}

void UiLose::ReviveNormal() {
    // Every way to a normal revive ends here, some after a wait. A level that is no longer lost,
    // or a board that blew up meanwhile, makes the call do nothing.
    if (!IsLostLevelWaiting() || IsBoardBlownUp()) return;
    // Bombs that have gone off are the board's to restore, whatever the reason.
    BroxController* board = BroxController::Instance();
    // The board's screws are dealt with before the level resumes.
    if (board && Reason() == ReasonLose::SHUTTER_CLOSE) board->ReviveAllAddtributeScrew();
    GameManager::Instance()->Revive();
    OnBackPressed();
}

void UiLose::OnClickBtnRetry() {
    PlayClick();
    const GameMode mode = GameManager::Instance()->GameMode();
    // In a challenge this button reads "Give up" and leaves at once. In other modes the panel
    // makes way for the question about lives, and ShowAgain brings it back.
    if (mode == GameMode::Challenge) return LeaveStage();
    objLose->SetActive(false);
    Screens().OpenPopupLoseLives(this);
}

void UiLose::OnClickBtnRetryAll() {
    GameManager& game = *GameManager::Instance();
    OnBackPressed();
    // Set before either LoadStage call, so that it already holds when the stage loads.
    game.SetIsAutoStart(true);
    if (game.GameMode() == GameMode::Campain) {
        game.LoadStage(true);
    } else {
        game.LoadStage(game.CurrentStage(), true);
    }
    PlayClick();
    game.EndPlayStreak();
}

void UiLose::OnClickBtnHome() {
    // The mode changes before LeaveStage, so the load it starts already runs in Campain mode.
    GameManager::Instance()->SetGameMode(GameMode::Campain);
    LeaveStage();
    PlayClick();
}

// Shared by Home and by giving up a challenge. The three flags are set before LoadStage, and
// unlike OnClickBtnRetryAll this turns the automatic start off.
void UiLose::LeaveStage() {
    OnBackPressed();
    InterIngame::Instance()->ShowInter(kInterstitial);
    GameManager& game = *GameManager::Instance();
    game.SetIsAutoStart(false);
    game.SetIsGoHome(true);
    game.SetIsBackFromLevel(true);
    game.LoadStage(true);
}

} // namespace game
