/*
 * Plays the three-step challenge from its popup through the win screen and back to the lobby,
 * checking what is paid, which level is loaded and when the steps become available again. WinStep
 * and Claim are separate so that a run can end between winning and claiming. Progress and the
 * first day are kept in the saved preferences, which some tests write directly to start from a
 * given step. The campaign level has to come through all of this unchanged.
 */
#include "core/player/player_data_manager.h"
#include "drive/solver.h"
#include "progression/combo_dash/liveops_challenge_helper.h"
#include "progression/combo_dash/popup_combo_dash.h"
#include "progression/reward_fixture.h"
#include "screens/base/ui_canvas.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

using Dash = LiveopsChallengeHelper;

class ComboDashTest : public ZonedRewardTest {
protected:
    /// From the open popup to the win screen; returns the level that was played.
    int WinStep() {
        // Expects the popup to be open already and ends on the win screen with the prize
        // unclaimed, so a caller who wants the gold has to call Claim next.
        TapRepeatedly("PopupComboDash/btnPlay");
        WaitForPlay();
        EXPECT_EQ(Manager().GameMode(), GameMode::Challenge);
        const int level = Manager().CurrentLevel();
        Report(LevelResult::Win);
        WaitForScreen("UIWinChallenge");
        return level;
    }

    void Claim() {
        TapRepeatedly("UIWinChallenge/btnClaim");
        WaitForLobby();
        // Other popups can come up on returning to the lobby, and they would cover the challenge
        // button that the tests tap next.
        ClearPopupsUntil();
    }
};
IN_ZONES_EAST_AND_WEST(ComboDashTest);

TEST_P(ComboDashTest, ThreeStepsPayOnceEachAndStartAgainAtMidnightUtc) {
    InSeparateRun(
        [this] {
            StartAt(20);
            ClearPopupsUntil("PopupComboDash");
            const int gold = Profile::GetGold();
            EXPECT_EQ(WinStep(), 301);
            Claim();
            EXPECT_EQ(Profile::GetGold(), gold + 25);
            // After the claim the campaign level is current again, not challenge level 301.
            EXPECT_EQ(Manager().CurrentLevel(), 20);

            Tap("btnChallenge/m_button");
            // The run is killed on the win screen of the second step, before its prize is claimed.
            EXPECT_EQ(WinStep(), 302);
        },
        Ending::Kill);

    // The step counted although its prize was left behind.
    StartInLobby(20);
    const int gold = Profile::GetGold();
    Tap("btnChallenge/m_button");
    // Level 303 shows that progress was saved at the win and not at the claim. The 60 gold below
    // is the third step's prize alone.
    EXPECT_EQ(WinStep(), 303);
    Claim();
    EXPECT_EQ(Profile::GetGold(), gold + 60);
    EXPECT_FALSE(FindItem("btnChallenge/m_button")->enabled);

    // The button stays disabled up to the last minute of the UTC day, and at midnight the steps
    // begin again at level 301.
    SkipTo({2026, 3, 10, 23, 59, 0});
    EXPECT_FALSE(FindItem("btnChallenge/m_button")->enabled);
    SkipTo({2026, 3, 11});
    Tap("btnChallenge/m_button");
    EXPECT_EQ(WinStep(), 301);
}

TEST_P(ComboDashTest, StagesRotateByLocalDaysFromTheFirstPlayAndNeverBackwards) {
    Game();
    Clock::SetManual(Clock::ToUtc({2026, 3, 1, 14}));
    Dash::SetFirstChallenge(false);
    // With 12 stages a day moves on by three: 1 on 2 March, 4 on 3 March, 10 on 5 March, and on 6
    // March 13 wraps to 1. The first two cases are one hour apart, so local midnight decides and
    // not 24 hours from the first play. A clock set back to February stays at stage 1.
    const std::pair<DateTime, int> cases[] = {
        {{2026, 3, 2, 23}, 1}, {{2026, 3, 3}, 4}, {{2026, 3, 5}, 10}, {{2026, 3, 6}, 1}, {{2026, 2, 20}, 1}};
    for (const auto& [local, stage] : cases) {
        Clock::SetManual(Clock::ToUtc(local));
        EXPECT_EQ(Dash::StageIndexOf(1, 12), stage) << local.ToString();
    }

    // Dates that cannot be read fall back to the start: the offset becomes 0, and the stored index
    // 2 is dropped because its timestamp is unusable.
    Preferences::SetString("Challenge100FirstDay", "soon");
    Preferences::SetString("Challenge100progress", R"({"index":2,"timestamp":"soon"})");
    EXPECT_EQ(Dash::GetDayOffset(), 0);
    EXPECT_EQ(Dash::GetChallengeProgressIndex(), 0);
}

using ComboDashScreensTest = RewardTest;

TEST_F(ComboDashScreensTest, AStepIsPlayedOnItsBoardFromTheLobby) {
    StartInLobby(20);
    Tap("btnChallenge/m_button");
    Tap("PopupComboDash/btnPlay");
    WaitForPlay();
    // The board is really solved here, not reported as won, so the win screen has a playing time
    // above zero to show.
    EXPECT_EQ(Solve(Game()), LevelResult::Win);
    WaitForScreen("UIWinChallenge");
    Wait(1);
    EXPECT_THAT(TextOf("txtTime"), testing::ContainsRegex("You took [1-9][0-9]* seconds"));
    EXPECT_EQ(StageData::DisplayStage(), 20);
}

TEST_F(ComboDashScreensTest, AStepGivenUpBringsTheLobbyBackToTheCampaignAtOnce) {
    StartInLobby(20);
    Tap("btnChallenge/m_button");
    Tap("PopupComboDash/btnPlay");
    WaitForPlay();
    Report(LevelResult::Lose);
    WaitForScreen("UiLose");
    Tap("UiLose/btnClose");
    WaitUntil([] { return State() == GameState::LOBBY; });
    // The mode is read as soon as the state turns to LOBBY, before waiting for the lobby to
    // settle, because the lobby's level caption depends on being back in the campaign.
    EXPECT_EQ(Do("state")["mode"].String(), "Campain");
    WaitForLobby();
    EXPECT_EQ(TextOf("btnHide/face/txtCaption"), "LEVEL 20");
}

// The calendar opens again after its day is claimed, and the lobby's popups then come over it.
TEST_F(ComboDashScreensTest, AStepStartedOverTheCalendarLeavesNoPageOverTheLevel) {
    StartInLobby(20);
    Tap("btnTaskDailyChallenge");
    WaitForScreen("UIDailyChallenge");
    // The popup is opened directly because the calendar is covering the lobby button. Starting the
    // level must then take the calendar away as well.
    Screens().PopupComboDash->Show(true, true);
    Tap("PopupComboDash/btnPlay");
    WaitForPlay();
    EXPECT_FALSE(IsScreenShown("UIDailyChallenge"));

    Report(LevelResult::Win);
    TapRepeatedly("UIWinChallenge/btnClaim");
    WaitForLobby();
    ClearPopupsUntil();
    EXPECT_TRUE(Screens().UiMainLobby->IsShow());
}

TEST_F(ComboDashScreensTest, TheLockSaysWhenItOpens) {
    // Level 19 is one short of the level at which the challenge opens.
    StartInLobby(19);
    Tap("btnChallenge/buttonLock");
    Wait(0.4);
    EXPECT_EQ(TextOf("btnChallenge/txtNotice"), "Unlock Level 20");
    EXPECT_FALSE(IsScreenShown("PopupComboDash"));
}

TEST_F(ComboDashScreensTest, AFinishedDayOffersNoPlayAndNoPrize) {
    Game();
    // Three finished steps are saved before the lobby starts, so the popup comes up with the day
    // already done.
    Dash::SetChallengeProgressIndex(3);
    StartAt(20);
    ClearPopupsUntil("PopupComboDash");
    EXPECT_FALSE(Sees("PopupComboDash/btnPlay"));
    ClearPopupsUntil();

    const int gold = Profile::GetGold();
    // The win screen is forced open with no step left to pay. Claiming must neither add gold nor
    // push the index past 3.
    Screens().OpenUIWinChallenge();
    Tap("UIWinChallenge/btnClaim");
    EXPECT_EQ(Profile::GetGold(), gold);
    EXPECT_EQ(Dash::GetChallengeProgressIndex(), 3);
}

TEST_F(ComboDashScreensTest, TheFullScreenChargesByTheStep) {
    StartInLobby(20);
    Dash::SetFirstChallenge(false);
    Dash::SetChallengeProgressIndex(1);
    // At step index 1 the price is 150: 149 is refused with the popup for missing gold, and 400
    // leaves 250. The taps are repeated to show that the price is taken once.
    PlayerDataManager::SetGold(149);
    Screens().OpenUILiveOpsChallenge();
    Tap("btnRechallengeCoin");
    ClearPopupsUntil("PopupNotEnoughGold");
    // The popup lies on top of the challenge screen and has to be closed before the coin button
    // can be reached again.
    ShownScreens().back()->Show(false);

    PlayerDataManager::SetGold(400);
    TapRepeatedly("btnRechallengeCoin");
    WaitForPlay();
    EXPECT_EQ(Profile::GetGold(), 250);
    EXPECT_EQ(Manager().CurrentLevel(), 302);
}

} // namespace
} // namespace game
