/*
 * Checks when a level's clock runs and when it stands, and what leaving or replaying a level
 * costs. Most tests make one move, open a menu or popup, and compare the time left before and
 * after a wait. The time is read through the state command, so reading it taps nothing. Lives
 * start at five, and level 13 allows 60 seconds for its first board and 180 for its second.
 */
#include "core/player/player_data_manager.h"
#include "core/rewards/reward_records.h"
#include "core/scene/camera_controller.h"
#include "drive/board_view.h"
#include "progression/win_streak/win_streak_helper.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/boosters/popup_intro.h"
#include "screens/router/ui_controller.h"
#include "support/journey.h"

namespace game {
namespace {

class PausingTest : public JourneyTest {
protected:
    double TimeLeft() { return Do("state")["timeLeft"].Double(); }

    void PlayOneMove(int level) {
        StartInLobby(level);
        PressPlay();
        const BroxController& board = *BroxController::Instance();
        // The solution lists screws themselves while TakeScrew wants an index, so the board
        // translates the first of them.
        TakeScrew(board.PostitonScrew(*board.solution.front()));
    }

    /// Taps the next screw of the level's solution, which a board that takes taps then starts to move.
    static bool TapTakesAScrew(Driver& game) {
        // Taps at once, without waiting for the board to be ready, so that a board which ignores
        // taps gives false.
        const BroxController& board = *BroxController::Instance();
        const int index = board.PostitonScrew(*board.solution.front());
        for (const Json& screw : DescribeBoard()["screws"].Items()) {
            if (screw["index"].Int() == index) game.Tap({screw["x"].Float(), screw["y"].Float()});
        }
        return IsBoardMoving();
    }
};

TEST_F(PausingTest, TheClockStartsWhenTheBoardFirstTakesTaps) {
    StartInLobby(13);
    Tap("btnHide");
    // The title card covers the board first, and the next level of the stage slides in.
    WaitUntil([] { return State() == GameState::IN_GAME; });
    WaitUntil([] { return !IsLoading(); });
    // The margin is a few frames, so a clock that had run under the title card or the loading
    // would fail.
    EXPECT_NEAR(TimeLeft(), 60, 0.05);
    Shot("clock_at_first_tap");
    EXPECT_TRUE(TapTakesAScrew(Game()));

    Report(LevelResult::Win);
    WaitUntil([] { return Manager().LevelPassInStage() == 1 && State() == GameState::IN_GAME; });
    EXPECT_TRUE(Manager().MainCamera()->IsSliding());
    // The new level is already IN_GAME while the camera slides, yet it must neither take this tap
    // nor lose time before the slide ends.
    EXPECT_FALSE(TapTakesAScrew(Game()));
    WaitUntil([] { return !Manager().MainCamera()->IsSliding(); });
    EXPECT_NEAR(TimeLeft(), 180, 0.05);
    EXPECT_TRUE(TapTakesAScrew(Game()));
}

TEST_F(PausingTest, TheClockStandsUntilPlayGoesOn) {
    PlayOneMove(13);
    Tap("PauseButton");
    const double timeLeft = TimeLeft();
    Wait(5);
    Tap("UIPauseIngame/btnHome");
    Wait(5);
    EXPECT_EQ(TextOf("btnQuitLevel"), "HOME");
    // Compared exactly: in ten seconds under the menu and its question not one frame may count.
    EXPECT_EQ(TimeLeft(), timeLeft);

    Tap("btnKeepPlaying");
    Wait(3);
    // The margin leaves room for the time that the tap and the closing popup take besides the
    // three seconds.
    EXPECT_NEAR(TimeLeft(), timeLeft - 3, 1.1);
    EXPECT_EQ(LivesHelper::Lives(), 5);
}

TEST_F(PausingTest, TheClockStandsUnderALessonUntilItIsDismissed) {
    PlayerDataManager::SetLevelShowNewFeature(13);
    StartInLobby(13);
    Tap("btnHide");
    // Waits 70 seconds, longer than the level's 60, so a clock that ran under the lesson would
    // have lost the level. It must then run again once the lesson is dismissed, or the later calls
    // would prove nothing.
    const auto expectClockToWaitFor = [&](std::string_view lesson) {
        WaitForScreen(lesson);
        const double timeLeft = TimeLeft();
        Wait(70);
        EXPECT_EQ(TimeLeft(), timeLeft) << lesson;
        DismissPopups();
        EXPECT_LT(TimeLeft(), timeLeft - 1) << lesson;
    };
    expectClockToWaitFor("PopupFeature");
    Screens().PopupIntro->Init(TypeGift::ADD_HOLE_BROX);
    Screens().PopupIntro->Show(true, true);
    expectClockToWaitFor("PopupIntro");
    // So does the popup of a purchase's goods, which may come after a revive that the purchase allowed.
    Screens().OpenPopupOpenChest({.listRewardPack = {{.type = TypeGift::TOKEN, .amount = 1}}}, true);
    expectClockToWaitFor("PopupOpenChest");
}

TEST_F(PausingTest, AMoveThatEndsTheLevelBehindTheMenuCountsOncePlayGoesOn) {
    PlayOneMove(13);
    Tap("PauseButton");
    // The loss comes while the menu is open and has to be held back, not dropped: closing the menu
    // brings the lose screen, from which the video revives.
    Report(LevelResult::Lose);
    Wait(2);
    EXPECT_FALSE(IsScreenShown("UiLose"));

    Tap("UIPauseIngame/btnClose");
    Tap("btnReviveReward");
    WaitForPlay();
}

TEST_F(PausingTest, SettingsChangedInThePauseSurviveAKill) {
    InSeparateRun(
        [&] {
            PlayOneMove(13);
            Tap("PauseButton");
            // Sound is tapped twice and so ends up on again, while music and vibration end up off.
            // The run is then killed, so nothing may depend on a proper quit to be saved.
            for (const char* setting : {"btnMusic", "btnSound", "btnVibrate", "btnSound"}) Tap(setting);
        },
        Ending::Kill);

    StartInLobby(13);
    EXPECT_EQ(TextOf("UiTop/txtLives"), "4"); // The level was left unfinished.
    Tap("btnSetting");
    EXPECT_FALSE(PlayerDataManager::GetMusicSetting());
    EXPECT_TRUE(PlayerDataManager::GetSoundSetting());
    EXPECT_FALSE(PlayerDataManager::GetVibrateSetting());
    Tap("btnMusic");
    EXPECT_TRUE(PlayerDataManager::GetMusicSetting());
}

TEST_F(PausingTest, ReplayAndHomeEachTakeOneLifeAndAreReportedAsQuits) {
    PlayOneMove(13);
    Tap("ReplayButton");
    // Earlier events are dropped, so the count below covers this quit alone. Repeated taps must
    // take one life and report once.
    TakeEvents("analytics");
    TapRepeatedly("btnQuitLevel");
    Wait(1);
    WaitForPlay();
    EXPECT_EQ(LivesHelper::Lives(), 4);
    EXPECT_THAT(TakeEvents("analytics"), testing::Contains(testing::HasSubstr("quit")).Times(1));

    DismissPopups();
    GoHome();
    EXPECT_EQ(LivesHelper::Lives(), 3);
    // A pause that is left for the lobby must not leave the game's time slowed or stopped.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PausingTest, AWinStreakTakesASecondYesAndUnlimitedLivesAreNotSpent) {
    PlayOneMove(36);
    WinStreakHelper::SetWinStreakLength(3);
    LivesHelper::SetLives(1);
    // Unlimited lives last for the next half hour, so the quit below costs the streak but leaves
    // the single life.
    PlayerDataManager::SetEndTimeImmortal(Clock::Now().AddMinutes(30));
    Tap("ReplayButton");
    Tap("btnQuitLevel");
    Wait(1);
    // The first yes brings a further question about the streak, and until that is answered nothing
    // is lost.
    EXPECT_EQ(WinStreakHelper::GetWinStreakLength(), 3);

    Tap("btnQuitLevel");
    Wait(1);
    WaitForPlay();
    EXPECT_EQ(WinStreakHelper::GetWinStreakLength(), 0);
    EXPECT_EQ(LivesHelper::Lives(), 1);
}

TEST_F(PausingTest, TheReplayQuestionGoesWhenTheLevelEndsUnderIt) {
    PlayOneMove(13);
    Tap("ReplayButton");
    // Unlike the pause menu, this question does not stop the clock. The 60 seconds run out beneath
    // it, within the 70 allowed here, and the lose screen takes its place.
    WaitForScreen("UiLose", 70);
    EXPECT_FALSE(IsScreenShown("PopupLoseLives"));
}

} // namespace
} // namespace game
