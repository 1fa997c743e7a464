/*
 * Checks the win streak at two levels. The window tests drive the helper alone with a manual
 * clock, and the others play through the lobby, the panels and the hard-level sale. A window lasts
 * two days and is followed by two days off. The helper keeps the streak and the start of its
 * window in the save, so what a reading returns depends on the clock as well as on the last value
 * set.
 */
#include "engine/ui/inspect.h"
#include "engine/ui/label.h"
#include "progression/reward_fixture.h"
#include "progression/win_streak/popup_lose_win_streak.h"
#include "progression/win_streak/win_streak_helper.h"
#include "progression/win_streak/win_streak_panel.h"
#include "puzzle/boosters/skill_manager.h"
#include "puzzle/progress/popup_hard_level.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

using Streak = WinStreakHelper;

// Cycles begin on days 0, 4 and 8. Day 9 is one day into the third, which leaves one day, and day
// 10.5 falls in its pause, which leaves none.
TEST(WinStreakWindow, IsOnForTwoDaysAndOffForTwoAndRollsWheneverItIsRead) {
    const DateTime start(2026, 3, 10, 15);
    Clock::SetManual(start);
    Streak::InitData();
    const struct {
        double day;
        double daysLeft;
        int streak;
    } readings[] = {{1.5, 0.5, 1}, {2, 0, 0}, {4, 2, 0}, {4.5, 1.5, 1}, {9, 1, 0}, {10.5, 0, 0}};
    for (const auto& [day, daysLeft, streak] : readings) {
        // Set before the clock moves, so each row tells whether a streak from the previous reading
        // lives on. From day 4 to 4.5 it does, within one window. From day 4.5 to 9 it does not,
        // although both days lie in an open window.
        Streak::SetWinStreakLength(1);
        Clock::SetManual(start.AddDays(day));
        EXPECT_NEAR(Streak::TimeLeft().TotalDays(), daysLeft, 0.05) << day;
        EXPECT_EQ(Streak::GetWinStreakLength(), streak) << day;
    }

    // Wins in a cycle that began during a long run survive the next start.
    Clock::SetManual(start.AddDays(12.5));
    // Day 12.5 is half a day into the cycle that began on day 12. Had InitData reckoned from an
    // older start, it would have wiped these wins.
    Streak::SetWinStreakLength(3);
    Streak::InitData();
    EXPECT_EQ(Streak::GetWinStreakLength(), 3);
}

TEST(WinStreakWindow, AStartAheadOfTheClockCountsAsNowAndKeepsItsWins) {
    const DateTime now(2026, 3, 10, 15);
    Clock::SetManual(now);
    Streak::SetWinStreakData({.CurrentStreak = 2, .StreakStartTime = now.AddDays(1).ToString()});
    // Two days and not three: the start a day ahead is taken as now.
    EXPECT_NEAR(Streak::TimeLeft().TotalDays(), 2, 0.01);
    EXPECT_EQ(Streak::GetWinStreakLength(), 2);
    Clock::Advance(2 * 86400);
    // With the future start still in force, a day would be left here.
    EXPECT_EQ(Streak::TimeLeft(), TimeSpan());
}

TEST(WinStreakWindow, AnUnreadableStartBeginsAFreshWindow) {
    Streak::SetWinStreakData({5, "yesterday", 5});
    // The streak of 5 goes with the date, since nothing tells which window it was won in.
    EXPECT_EQ(Streak::GetWinStreakLength(), 0);
    EXPECT_NEAR(Streak::TimeLeft().TotalDays(), 2, 0.01);
}

class WinStreakTest : public RewardTest {
protected:
    // The battle pass's first showing would take the streak's turn in the lobby.
    WinStreakTest() { Preferences::SetInt("first_show_battle_pass", 1); }
};

TEST_F(WinStreakTest, ItsLockedButtonSaysWhyForAMoment) {
    StartInLobby(34);
    Tap("winStreakBtn/actionBtn");
    Wait(0.4);
    EXPECT_EQ(TextOf("textNotice"), "Unlock Level 35");
    Wait(2);
    EXPECT_FALSE(Sees("textNotice"));
}

TEST_F(WinStreakTest, TwoWinsAfterTheIntroductionOpenTheFirstChestOnce) {
    StartAt(35);
    ClearPopupsUntil("WinStreakPanel");
    // The introduction can't be closed, so its play button is the way on.
    EXPECT_FALSE(FindItem("closeBtn").value().enabled);
    Wait(4);
    Tap("winStreakPanel/playBtn");
    WinAndGoHome();
    ClearPopupsUntil();
    EXPECT_EQ(TextOf("currentStreakTxt"), "1");
    WinAndGoHome();

    ClearPopupsUntil("WinStreakPanel");
    // The balance read here must still stand after the claim. Opening the chest shows the 30 coins
    // but must not add them again.
    const int gold = Profile::GetGold();
    TapRepeatedly("openChestBtn");
    Wait(1.5);
    EXPECT_EQ(TextOf("popupOpenChestWinstreak/m_text"), "+30");
    TapRepeatedly("popupOpenChestWinstreak/btnClaim");
    // While the coins fly the balances lie over the page, whose heading keeps clear of them.
    WaitUntil([this] { return Sees("txtGold"); }, 2);
    const UiItem pill = *FindItem("txtGold");
    const UiItem title = *FindItem("winStreakPanel/txtTitle");
    // Compares the facing edges, half a height from each centre, so that a slight overlap fails
    // too.
    EXPECT_GT(title.center.y - title.size.y / 2, pill.center.y + pill.size.y / 2);
    Tap("closeBtn");

    bool hasReward = true;
    EXPECT_FALSE(Streak::CheckOpenWinStreak(hasReward));
    EXPECT_EQ(Profile::GetGold(), gold);
    int payments = 0;
    // The quotes belong to the search text, so a longer name that merely contains these words is
    // not counted. An event adds at most one.
    for (const Json& event : Do("events")["events"].Items())
        payments += event["params"].Dump().find("\"Win_Streak\"") != std::string::npos;
    EXPECT_EQ(payments, 1);
}

TEST_F(WinStreakTest, PlayDuringALevelOnlyCloses) {
    StartInLobby(35);
    Tap("btnHide");
    ClearPopupsUntil();
    Preferences::DeleteKey("IsShowIntroWinStreakReliable");
    Screens().winStreakPanel->Show(true, true, false);
    Wait(4.5);
    // Discards what was logged so far, so that the check at the end sees just what the play button
    // causes.
    TakeEvents("analytics");
    Screens().winStreakPanel->PlayButton();
    Wait(1);
    EXPECT_FALSE(IsScreenShown("WinStreakPanel"));
    EXPECT_THAT(TakeEvents("analytics"), testing::IsEmpty());
}

TEST_F(WinStreakTest, TheWarningHasAnEmptyRowAtStreakZeroAndQuittingEndsAStreak) {
    StartInLobby(36);
    Tap("btnHide");
    ClearPopupsUntil();
    Screens().OpenPopupLoseStreak();
    Wait(0.5);
    // A streak of zero has no bonus to lose, so the row carries no text. At a streak of one it
    // shows +10s.
    EXPECT_FALSE(Sees("PopupLoseWinStreak/m_text"));
    Tap("btnKeepPlaying");
    WaitForScreenGone("PopupLoseWinStreak");

    Streak::SetWinStreakLength(1);
    Screens().OpenPopupLoseStreak();
    Wait(0.5);
    EXPECT_EQ(TextOf("PopupLoseWinStreak/m_text"), "+10s");
    Tap("btnQuitLevel");
    EXPECT_EQ(Streak::GetWinStreakLength(), 0);
}

TEST_F(WinStreakTest, TheHardLevelSaleChargesOnce) {
    Streak::SetFirstWinStreak(false);
    StartInLobby(36);
    // Brings the balance to exactly 1200, whatever the save held. One charge of 500 leaves 700.
    // The rest would pay for a second, so a double charge from the repeated taps would show as
    // 200.
    Profile::AddGold(1200 - Profile::GetGold(), "test");
    const int holes = SkillManager::GetSkillTurn(Booster::AddHole_Brox);
    Screens().PopupHardLevel->Show(true, true);
    Screens().PopupHardLevel->ShowWinStreakPopup();
    TapRepeatedly("sale0/btnCoin");
    EXPECT_EQ(Profile::GetGold(), 700);
    EXPECT_EQ(SkillManager::GetSkillTurn(Booster::AddHole_Brox), holes + 1);
    WaitForScreenGone("PopupHardLevel");

    // Two tokens for a price of one, for the same reason: a second charge could be paid and would
    // be seen. The gold must stay untouched.
    Profile::AddSemiToken(2 - Profile::GetSemiToken(), "test");
    Screens().PopupHardLevel->Show(true, true);
    Screens().PopupHardLevel->ShowWinStreakPopup();
    TapRepeatedly("sale0/btnToken");
    EXPECT_EQ(Profile::GetSemiToken(), 1);
    EXPECT_EQ(Profile::GetGold(), 700);
    EXPECT_EQ(SkillManager::GetSkillTurn(Booster::AddHole_Brox), holes + 2);
}

// The third step pays three prizes; squeezed into a third of the row, their amounts became too small to read.
TEST_F(WinStreakTest, TheHardLevelBonusShowsEveryPrizeAtAReadableSize) {
    StartInLobby(36);
    Screens().PopupHardLevel->Show(true, true);
    Screens().PopupHardLevel->ShowWinStreakPopup();
    Wait(1);
    int amounts = 0;
    for (const UiItem& item : InspectUi()) {
        if (item.path.find("PopupWinStreak/milestone") == std::string::npos || item.text.empty()) continue;
        ++amounts;
        EXPECT_GE(item.object->Get<Label>()->GetLayout().size, 30) << item.path << " " << item.text;
    }
    // Guards the loop above, which would pass without checking anything if the path no longer
    // matched. Three of the six amounts are the third step's.
    EXPECT_EQ(amounts, 6);
}

using WinStreakDays = ZonedRewardTest;
IN_ZONES_EAST_AND_WEST(WinStreakDays);

TEST_P(WinStreakDays, TheStreakOutlivesMidnightAndARestartButNotItsWindow) {
    const DateTime start = options.now;
    InSeparateRun([this] {
        StartInLobby(36);
        Streak::SetWinStreakLength(3);
        Streak::SetWinStreakReliable(true);
    });

    // 47 hours cross at least one midnight in any zone but end an hour before the window does, so
    // a streak reset by calendar day would be lost here.
    options.now = start.AddHours(47);
    Start();
    ClearPopupsUntil();
    EXPECT_EQ(TextOf("currentStreakTxt"), "3");
    // One minute beyond the 48 hours, while the game runs: the button goes and the streak with it.
    SkipTo(start.AddHours(48).AddMinutes(1));
    EXPECT_FALSE(Sees("winStreakBtn/actionBtn"));
    EXPECT_EQ(Streak::GetWinStreakLength(), 0);
}

} // namespace
} // namespace game
