/*
 * Runs the screen that follows a won level. Show books a campaign win, and Init then fills in the
 * gold, stars, streak and next prompt. The buttons pass through AcceptChoice, which locks input so
 * that a second choice is refused. Taking the gold, plain or multiplied, leads to Submit, which
 * fades out, pays once the loading screen is open and returns to the lobby; the home button pays
 * the plain amount at once. The multiplier is read from the force bar's handle, so the bar has to
 * stand still before it is paid.
 */
#include "screens/win/ui_win.h"

#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration_uti.h"
#include "core/statistics/statistic.h"
#include "core/wallet/profile.h"
#include "engine/ui/ui_tweens.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "progression/level_reward/level_reward_manager.h"
#include "progression/new_screws/data_screw_special.h"
#include "progression/new_screws/new_feature_show.h"
#include "progression/special_levels/special_levels.h"
#include "progression/weekly_quest/weekly_quest_manager.h"
#include "progression/win_streak/win_streak_helper.h"
#include "puzzle/board/brox_controller.h"
#include "screens/kit/kit.h"
#include "screens/lobby/player_navigation.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/rate/popup_rate_game.h"
#include "screens/router/ui_controller.h"
#include "screens/win/force_bar.h"
#include "screens/win/stars_level.h"
#include "services/ads/pellino_ad_manager.h"

namespace game {
namespace {

// These are displayed levels, which the win has already advanced.
constexpr int kFirstLevelWithVideo = 3;
// The rating is asked for at these two and not at the levels between: after winning levels 3 and
// 6.
constexpr int kFirstRatingLevel = 4;
constexpr int kLastRatingLevel = 7;

/// Seconds in which the player sees where the handle has stopped.
constexpr float kTimeDelaySubmitOnClick = 0.35f;

// The displayed stage is one ahead of the campaign level won, so the bonus is free after level 1
// and costs a video from level 2 on.
bool BonusNeedsVideo() {
    return StageData::DisplayStage() >= kFirstLevelWithVideo;
}

bool IsSpecialLevel() {
    return GameManager::Instance()->GameMode() == GameMode::Special;
}

/// The level's clock keeps the count, and the tutorial has no clock.
int SecondsTaken() {
    const int counted = Statistic::GetField(Statistic::Time);
    return counted > 0 ? counted : static_cast<int>(Statistic::SecondsInPlay());
}

} // namespace

void UiWin::OnCreate() {
    btnCollectGold->onClick.Add(this, &UiWin::OnClickBtnNoThank);
    btnHome->onClick.Add(this, &UiWin::OnClickBtnHome);
    btnBonusGold->onClick.Add(this, &UiWin::OnClickBtnBonus);
}

void UiWin::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) {
        // An offer still waiting out its second must not pop up once this screen is gone.
        popupSale.Cancel();
        forceBar->StopRunning();
        return;
    }
    const GameManager& game = *GameManager::Instance();
    // Other modes book nothing with the level reward or the weekly quest.
    if (game.GameMode() != GameMode::Campain) return;
    // A replay leaves the reward flag as it was, though its screws still count for the quest
    // below.
    if (!game.IsReplay()) LevelRewardManager::Instance()->SetCollectLevelReward(false);
    const BroxController* board = BroxController::Instance();
    WeeklyQuestManager::Instance()->AddCurrentProgress(board ? board->screwAmount() : 0);
}

void UiWin::OnBackPressed(std::function<void()>) {
    UICanvas::OnBackPressed();
}

void UiWin::Init(int amount) {
    endgameTopList->SetActive(false);
    gold = amount;
    canvasGroup->SetAlpha(1);
    // Goes before ShowGold, whose bonus text reads the handle and would otherwise start from where
    // the last win left it.
    forceBar->StartRunning();
    ShowGold();
    // Comes after ShowGold has read the flag, so the win that unlocks the pass does not yet show a
    // key.
    if (BattlePassHelper::CheckParticipateStatus() && !BattlePassHelper::GetUnlockBattlePass())
        BattlePassHelper::SetUnlockBattlePass(true);

    // A displayed stage of 6 means that level 5 was won.
    txtLevel->SetText(IsSpecialLevel() ? "SPECIAL" : fmt::format("LEVEL {}", StageData::DisplayStage() - 1));
    txtTime->SetText(fmt::format("You took {} seconds", SecondsTaken()));
    // A special level is not rated, and winning it is all that can be asked.
    endgameStars->Init(IsSpecialLevel() ? 3 : Statistic::GetField(Statistic::StarInStage));
    // Going home would leave the special level on offer, to be won and paid again.
    btnHome->object.SetActive(!IsSpecialLevel());
    StartRoutine(PlayWinFX());
    ShowNextScrew();
    SchedulePrompt();
    ShowStreak();
}

void UiWin::ShowGold() {
    textGoldReward->SetText(std::to_string(gold));
    txtCoin->SetText(fmt::format("+{}", gold)).object.SetActive(gold > 0);
    const bool earnsKey = BattlePassHelper::GetUnlockBattlePass();
    iconKeyBattlePass->SetActive(earnsKey);
    rectIcon->Wide(earnsKey ? 560 : 440);
    iconGold->At(earnsKey ? -206 : -78, 0);

    objVideo->SetActive(BonusNeedsVideo());
    // Without a video the bonus costs nothing, so the plain choice is hidden and the bonus button
    // moves down towards its place.
    btnCollectGold->object.SetActive(BonusNeedsVideo());
    const Color tone = BonusNeedsVideo() ? palette::kVideo : palette::kConfirm;
    btnBonusGold->SetTone(tone).At(0, BonusNeedsVideo() ? 180 : 130);
    for (Label* label : btnBonusGold->object.GetAllInChildren<Label>())
        SetHeadingOutline(*label, OutlineOn(tone));
    ShowBonus();
}

void UiWin::ShowBonus() {
    txtBonus->SetText(fmt::format("+{} <sprite=0>", gold * forceBar->GetValue()));
}

void UiWin::OnUpdate() {
    // Spares the label a new text each frame. At 60 frames a second this is every 0.1 seconds,
    // while the handle takes 0.95 / 5 = 0.19 to cross a slot, so the text still follows it.
    if (Time::Frame() % 6 == 0) ShowBonus();
}

void UiWin::ShowNextScrew() {
    const int levelWon = StageData::DisplayStage() - 1;
    showFeature->Init(levelWon);
    // At CapLevel itself the feature row still shows; past it the row goes, the board shrinks and
    // the well moves up or down to suit.
    const bool isScrewAhead = levelWon <= PlayerDataManager::DataScrewSpecial().CapLevel;
    rectFeature->object.SetActive(isScrewAhead);
    rectVictory->Tall(isScrewAhead ? 1340 : 1200);
    rectIcon->At(0, isScrewAhead ? -492 : -510);
}

void UiWin::ShowStreak() {
    const bool isRunning =
        WinStreakHelper::START_STREAK() <= StageData::DisplayStage() && WinStreakHelper::CanShowInLobby();
    winstreakTxt->object.Parent()->SetActive(isRunning);
    winstreakTxt->SetText(std::to_string(WinStreakHelper::GetWinStreakLength()));
}

void UiWin::SchedulePrompt() {
    const int level = StageData::DisplayStage();
    if (PopupRateGame::MayAsk() && (level == kFirstRatingLevel || level == kLastRatingLevel)) {
        StartRoutine(AskForRating());
        // Only bars later questions: the routine started above does not ask MayAsk again.
        if (level == kLastRatingLevel) PopupRateGame::NeverAskAgain();
    } else {
        popupSale = AfterUnscaled(1, [] { GameManager::Instance()->PlayerNavigation()->ShowPopupSale(); });
    }
}

Routine UiWin::PlayWinFX() {
    // An earlier win leaves the effect on, so it has to go off before it can start afresh.
    winFX->SetActive(false);
    co_await Seconds(0.5f);
    winFX->SetActive(true);
}

Routine UiWin::AskForRating() {
    co_await Seconds(0.5f);
    PopupRateGame::Instance()->Show();
}

// Tests and locks in one step, so of two taps in the same frame the second gets false. A screen
// already closed refuses as well.
bool UiWin::AcceptChoice() {
    if (!isShow || IsInputLocked()) return false;
    SetInputLocked(true);
    return true;
}

void UiWin::OnClickBtnNoThank() {
    if (!AcceptChoice()) return;
    forceBar->StopRunning();
    SoundManager::Instance()->PlaySoundReward();
    StartRoutine(Submit(false));
}

// Does not accept the choice before the video: that waits for GetBonus, so a player whose video
// does not pay can still take the plain gold. The bar stays stopped meanwhile, which keeps the
// amount shown equal to the amount paid.
void UiWin::OnClickBtnBonus() {
    forceBar->StopRunning();
    // The text may be some frames behind the handle, so it is brought up to where the handle
    // stopped.
    ShowBonus();
    SoundManager::Instance()->PlaySoundReward();
    if (!BonusNeedsVideo()) return GetBonus();
    PellinoAdManager::ShowAdsReward(
        this, [this] { GetBonus(); }, "video_bonus_endgame");
}

void UiWin::GetBonus() {
    if (AcceptChoice()) StartRoutine(Submit(true));
}

void UiWin::OnClickBtnHome() {
    if (!AcceptChoice()) return;
    Pay(1);
    SoundManager::Instance()->PlaySoundReward();
    ReturnToLobby();
}

Routine UiWin::Submit(bool bonus) {
    LogInfo("<color=yellow>CONTENT: Mode: {}</color>", EnumName(GameManager::Instance()->GameMode()));
    if (IsSpecialLevel()) AdvanceSpecialLevel();
    // These waits run in real time, so a slowed or paused game clock cannot hold up the payment.
    co_await UnscaledSeconds(kTimeDelaySubmitOnClick);
    TweenFade(*canvasGroup, 0, 0.25f).Unscaled();
    co_await UnscaledSeconds(0.1f);
    Screens().OpenLoading(true);
    // Both ways into Submit have stopped the bar, so the handle has not moved during the waits.
    Pay(bonus ? forceBar->GetValue() : 1);
    co_await UnscaledSeconds(0.5f);
    ReturnToLobby();
}

Routine UiWin::IEGoReplay() {
    co_await Seconds(0.5f);
    OnBackPressed();
    GameManager& game = *GameManager::Instance();
    game.SetIsReplay(true);
    game.SetCurrentStage(Statistic::GetField(Statistic::ReplayLevelIndex) + 1);
    game.LoadStage(true);
}

void UiWin::Pay(int multiplier) const {
    // With no gold there is nothing to multiply, and the profile gets no entry.
    if (gold > 0) Profile::AddGold(gold * multiplier, "end_game");
}

void UiWin::ReturnToLobby() {
    VibrationUti::Vibrate(40);
    OnBackPressed();
    GameManager& game = *GameManager::Instance();
    if (game.IsReplay()) game.QuitReplay();
    game.SetIsBackFromLevel(true);
    Screens().UiMainLobby->SetupAnimationLevelUp();
}

} // namespace game
