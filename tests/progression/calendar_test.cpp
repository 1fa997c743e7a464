/*
 * Drives the daily challenge calendar through its screens on a hand-set clock and compares gold,
 * tokens and the saved day masks afterwards. OpenAt puts the game at a local date with some days
 * already won, a test starts a day with one of the play buttons, and WinAndClaim brings it back to
 * the calendar, where the results are read. The last test needs no running game and feeds
 * milestone lists straight to the parser.
 */
#include "core/player/player_data_manager.h"
#include "engine/assets/json.h"
#include "progression/calendar/calendar_data.h"
#include "progression/calendar/daily_challenge_helper.h"
#include "progression/reward_fixture.h"

namespace game {
namespace {

using Days = DailyChallengeHelper;

class CalendarTest : public ZonedRewardTest {
protected:
    // The game has to exist and the clock has to be set before the days are marked, since a day
    // number belongs to the month the clock shows.
    void OpenAt(DateTime local, std::initializer_list<int> daysWon = {}) {
        Game();
        Clock::SetManual(Clock::ToUtc(local));
        for (const int day : daysWon) Days::SetCompleteDay(day);
        StartInLobby(11);
        Tap("btnTaskDailyChallenge");
        WaitForScreen("UIDailyChallenge");
    }

    void WinAndClaim() {
        Report(LevelResult::Win);
        TapRepeatedly("UIWinDailyChallenge/btnClaim");
        WaitForLobby();
        WaitForScreen("UIDailyChallenge");
    }
};
IN_ZONES_EAST_AND_WEST(CalendarTest);

TEST_P(CalendarTest, AWonDayPaysItsGoldAndItsMilestoneOnce) {
    InSeparateRun(
        [this] {
            OpenAt({2026, 3, 3, 0, 30}, {1, 2});
            EXPECT_FALSE(Sees("btnPlayToken"));
            const int gold = Profile::GetGold();
            TapRepeatedly("btnPlayToday");
            WaitForPlay();
            EXPECT_EQ(Manager().CurrentLevel(), 403);
            WinAndClaim();
            // 50 is for the day and 60 for the milestone at three won days: days 1 and 2 were
            // preset and day 3 is this win.
            EXPECT_EQ(Profile::GetGold(), gold + 50 + 60);
            for (const char* button : {"btnPlayToday", "btnPlayCoin", "btnPlayToken", "btnPlayVideo"})
                EXPECT_FALSE(Sees(button)) << button;
            PlayerDataManager::SetGold(7);
        },
        Ending::Quit);

    OpenAt({2026, 3, 3, 23, 58});
    EXPECT_EQ(Profile::GetGold(), 7);
    EXPECT_EQ(TextOf("txtDaysWon"), "3/31");
    SkipTo(Clock::ToUtc({2026, 3, 4}));
    EXPECT_TRUE(Sees("btnPlayToday"));
}

TEST_P(CalendarTest, AMissedDayIsBoughtOnceAndStillCountsAfterARetry) {
    OpenAt({2026, 3, 10, 12}, {10});
    PlayerDataManager::SetGold(100);
    Tap("day6");
    TapRepeatedly("btnPlayCoin");
    WaitForPlay();
    EXPECT_EQ(Profile::GetGold(), 70);

    Manager().SetIsAutoStart(true);
    Manager().LoadStage(Manager().CurrentStage(), true);
    WaitForLevel();
    WaitForPlay();
    WinAndClaim();
    // Day d is bit d - 1, so day 10 is bit 9 and the bought day 6 is bit 5. The reload in between
    // must not lose which day is being played.
    EXPECT_EQ(Days::GetCompleteDays(), 1 << 9 | 1 << 5);

    // The latest open day is selected.
    PlayerDataManager::SetToken(2);
    TapRepeatedly("btnPlayToken");
    WaitForPlay();
    EXPECT_EQ(Manager().CurrentLevel(), 409);
    EXPECT_EQ(Profile::GetToken(), 1);
}

TEST_P(CalendarTest, AWinAfterTheMonthsEndPaysItsGoldAndMarksNoDay) {
    OpenAt({2026, 3, 31, 23, 50}, {1, 2, 3});
    ClearPopupsUntil();
    Tap("btnPlayToday");
    WaitForPlay();
    // The level starts on 31 March and is won on 1 April, so the win has no day to mark in the
    // month now shown.
    SkipTo(Clock::ToUtc({2026, 4, 1, 0, 1}));
    const int gold = Profile::GetGold();
    WinAndClaim();

    EXPECT_EQ(Profile::GetGold(), gold + 50);
    EXPECT_EQ(TextOf("textMonth"), "2026 April");
    EXPECT_EQ(TextOf("txtDaysWon"), "0/30");
    EXPECT_FALSE(Days::CheckReceiveReward(0));
    EXPECT_FALSE(Sees("day31"));
    Days::SetReceiveReward(1);
    // Received milestones are a mask by index: index 1 sets bit 1, and bit 0 stays clear.
    EXPECT_EQ(Days::GetReceiveRewards(), 0b10);
}

// The lists hold a milestone at 29 days, which a 28-day February cannot reach, a gift kind that is
// not accepted, and the same id twice.
TEST(CalendarTable, RefusesMilestonesThatCouldNotBeReachedOrPaid) {
    for (const char* list :
         {R"([{"id":29,"type":"GOLD","amount":5}])", R"([{"id":3,"type":"UNDO","amount":1}])",
          R"([{"id":3,"type":"GOLD","amount":5},{"id":3,"type":"GOLD","amount":5}])"}) {
        EXPECT_THROW(CalendarData::ReadMilestones(Json::Parse(list)), ContentError) << list;
    }
}

} // namespace
} // namespace game
