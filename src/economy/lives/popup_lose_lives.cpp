/*
 * Builds the question shown before a level is given up, and carries the quit out once it is
 * confirmed. Init stores who asked and where to go, then Show reads the streak and the unlimited
 * time to choose the warning and the number of presses needed. Each press of the quit button
 * lowers stepOut, and the last one closes the popup and runs ProcessQuit, which leaves or reloads
 * the level and ends the streak. Keeping on resumes the game instead, and brings back the lose
 * screen if there was one.
 */
#include "economy/lives/popup_lose_lives.h"

#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/statistics/statistic.h"
#include "economy/lives/lives_helper.h"
#include "progression/win_streak/win_streak_helper.h"
#include "screens/kit/kit.h"
#include "screens/lose/ui_lose.h"
#include "services/ads/inter_ingame.h"
#include "services/analytics/analytics.h"

namespace game {
namespace {

/// A picture over a sentence, which it returns.
Label& AddWarning(Panel& board, std::string name, Sprite picture, std::string text) {
    // Both warnings get the same place and size, so they overlap, and Show and the quit button use
    // their scales to leave one of them visible.
    Rect& warning = AddChild(board, std::move(name)).At(0, 130).Sized(720, 500);
    AddChild<Image>(warning, "picture", picture).At(0, 80).Sized(330, 330);
    return AddBody(warning, "txtWarning", std::move(text), 48).At(0, -165).Sized(700, 140);
}

} // namespace

PopupLoseLives::PopupLoseLives() {
    Panel& board = BuildPopup("Are you sure?", {860, 1020});
    txtLifeWarning = AddWarning(board, "loseHearWarning", "icons/heart_broken", "");
    loseHearWarning = txtLifeWarning->object.Parent();
    loseStreakWarning =
        AddWarning(board, "loseStreakWarning", "icons/flame", "Your win streak will end!").object.Parent();
    txtStreak = AddHeading(*loseStreakWarning, "txtStreak", "", 104).At(0, 10);

    auto& buttons = AddChild<ColumnLayout>(board, "buttons", 36).Pin(Anchor::Bottom, {0, 84});
    backButton = btnKeepPlaying =
        AddChild<SlabButton>(buttons, "btnKeepPlaying", "KEEP PLAYING").Sized(600, 130);
    btnQuitLevel = AddChild<SlabButton>(buttons, "btnQuitLevel", "", palette::kWarning).Sized(600, 130);
    btnQuitLevel->caption.object.name = "txtQuit";
}

void PopupLoseLives::OnCreate() {
    btnKeepPlaying->onClick.Add(this, &PopupLoseLives::OnClickBtnKeepPlaying);
    btnQuitLevel->onClick.Add(this, &PopupLoseLives::OnClickBtnQuitLevel);
    // The replay button does not pause, so the level can end while the question stands.
    GameManager::Instance()->OnLevelEnd.Add(this, [this] { Show(false); });
}

// `from` does more than bring the lose screen back: null also tells ProcessQuit that no loss has
// been reported yet.
void PopupLoseLives::Init(UiLose* from, bool goHome) {
    isGoHome = goHome;
    uiLose = from;
    btnQuitLevel->SetCaption(goHome ? "HOME" : "REPLAY").SetIcon(goHome ? "glyphs/home" : "glyphs/retry");
    Show(true);
}

void PopupLoseLives::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    // Read again at each showing, so a popup that was closed after the first of two presses starts
    // over with both.
    stepOut = WinStreakHelper::StepOut();
    // A swap begun by an earlier press may still be running, and would overwrite the scales set
    // here unless it is killed.
    KillTweens(loseHearWarning->SetLocalScale(stepOut == 1 ? 1 : 0));
    KillTweens(loseStreakWarning->SetLocalScale(stepOut == 1 ? 0 : 1));
    txtStreak->SetText(std::to_string(WinStreakHelper::GetWinStreakLength()));
    txtLifeWarning->SetText(PlayerDataManager::IsImmortalTime()
                                ? "You will lose what you have done in this level."
                                : "You will lose a life!");
}

void PopupLoseLives::OnClickBtnKeepPlaying() {
    SoundManager::Instance()->PlaySoundButton();
    GameManager& game = *GameManager::Instance();
    game.SetIsGoHome(false);
    game.SetIsAutoStart(false);
    game.Resume();
    OnBackPressed([this] {
        if (uiLose) uiLose->ShowAgain();
    });
}

void PopupLoseLives::OnClickBtnQuitLevel() {
    SoundManager::Instance()->PlaySoundButton();
    // With a stepOut of 2 the first press leaves 1 and only swaps the streak warning for the life
    // warning; the second leaves 0 and quits. With 1 the first press quits.
    if (--stepOut > 0) {
        TweenScale(*loseHearWarning, 1, 0.5f).SetEase(Ease::OutBack).Unscaled();
        TweenScale(*loseStreakWarning, 0, 0.25f).SetEase(Ease::InBack).Unscaled();
    } else {
        OnBackPressed([this] { ProcessQuit(); });
    }
}

void PopupLoseLives::ProcessQuit() {
    GameManager& game = *GameManager::Instance();
    game.SetIsBackFromLevel(false);
    // Lives() first adds what has come back, so the count is current. With 1 life or none, a
    // request to replay leaves the level as well; during unlimited time the count is not looked
    // at.
    const bool isLastLife = !PlayerDataManager::IsImmortalTime() && LivesHelper::Lives() <= 1;
    if (isGoHome || isLastLife) {
        game.QuitStage();
    } else {
        // A loss was reported when it happened. A quit is reported before the level is loaded again, which
        // forgets the screws that were taken.
        if (!uiLose) {
            Statistic::SetField(Statistic::EndGame, static_cast<int>(ReasonLose::QUIT));
            Analytics::LogEndGameLose(StageData::DisplayStage(), GameMode::Campain);
            Analytics::LogQuitLevel(StageData::DisplayStage(), GameMode::Campain);
        }
        game.ReplayLevel();
    }
    InterIngame::Instance()->ShowInter("quit_level");
    WinStreakHelper::SetWinStreakLength(0);
    if (uiLose) uiLose->Show(false);
}

} // namespace game
