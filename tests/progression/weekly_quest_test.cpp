/*
 * Follows the weekly quest from its introduction through gifts, the last quest and the change of
 * week. Progress goes in through the manager, and the lobby's texts or the manager's own values
 * show what became of it. The clock is moved around Monday midnight UTC, both in a running game
 * and between separate runs that share a save.
 */
#include "core/player/player_data_manager.h"
#include "progression/reward_fixture.h"
#include "progression/weekly_quest/data_weekly_quest.h"
#include "progression/weekly_quest/weekly_quest_manager.h"

namespace game {
namespace {

using WeeklyQuestTest = RewardTest;

// The tests begin on Tuesday, 10 March 2026. The first quests ask for 40, 70 and 100 screws.
const DateTime kNextMonday(2026, 3, 16);

WeeklyQuestManager& Quests() {
    return *WeeklyQuestManager::Instance();
}

TEST_F(WeeklyQuestTest, IsIntroducedAtItsLevelAndCountsThatLevelsScrews) {
    StartAt(12);
    ClearPopupsUntil("IntroWeeklyQuestPanel");
    Quests().AddCurrentProgress(10); // The win of level 11.
    // Progress reported before the introduction has been played is dropped.
    EXPECT_EQ(Quests().CurrentProgress(), 0);
    Tap("introWeeklyQuestPanel/playBtn");
    WinAndGoHome();

    ClearPopupsUntil("ReciveWeeklyQuestPanel");
    // Read while the panel is up, so that its text can be compared with the same number.
    const int screws = Quests().cacheProgressAdded;
    EXPECT_GT(screws, 0);
    EXPECT_EQ(TextOf("amountTxt"), std::to_string(screws));
}

TEST_F(WeeklyQuestTest, TheIntroductionsPlayOffersASpecialLevelAsTheLobbyDoes) {
    PlayerDataManager::SetLevelSpecial(12);
    StartAt(12);
    ClearPopupsUntil("IntroWeeklyQuestPanel");
    Tap("introWeeklyQuestPanel/playBtn");
    WaitForScreen("PopupShowLevelSpecial");
    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_FALSE(IsScreenShown("IntroWeeklyQuestPanel"));
}

TEST_F(WeeklyQuestTest, SurplusCarriesOverAndTheLobbyShowsTheGiftsOnce) {
    StartInLobby(13);
    const int gold = Profile::GetGold();
    Quests().AddCurrentProgress(8);
    Quests().AddCurrentProgress(125);
    Quests().WeeklyQuestProgress();
    Quests().WeeklyQuestProgress(); // A second lift of the cover must not play it twice.

    WaitForScreen("PopupOpenChest");
    // 8 + 125 = 133 screws. The first quest takes 40 and the second 70, which leaves 23 towards
    // the 100 of the third.
    EXPECT_EQ(TextOf("currentProgressTxt"), "23/100");
    Wait(1);
    EXPECT_EQ(TextOf("layoutMiddle/gift1/m_text"), "+15m");
    TapRepeatedly("PopupOpenChest/btnClaim");
    WaitForScreenGone("ReciveWeeklyQuestPanel", 1);
    EXPECT_EQ(Profile::GetGold(), gold + 20);
    EXPECT_TRUE(PlayerDataManager::IsImmortalTime());

    // Enough to finish every quest at once. The index then stands one past the last quest, and the
    // 5 screws added next are discarded.
    Quests().AddCurrentProgress(99999);
    Quests().AddCurrentProgress(5);
    EXPECT_EQ(Quests().CurrentQuestIndex(), PlayerDataManager::dataWeeklyQuest().MaxQuestAmount() + 1);
    EXPECT_EQ(Quests().CurrentProgress(), 0);
    Tap("detailBtn");
    Wait(1);
    EXPECT_EQ(TextOf("weeklyQuestDetailPanel/currentProgressTxt"), "MAX");
    Tap("guidBtn");
    WaitForScreen("WeeklyQuestGuidPanel");
}

TEST_F(WeeklyQuestTest, ALevelWonAfterTheWeeksEndCountsForTheNewWeek) {
    StartInLobby(13);
    Quests().AddCurrentProgress(50);
    Quests().ReSetCacheScew();
    Tap("btnHide");
    Wait(2);
    SkipTo(kNextMonday.AddMinutes(1));
    // The old week stood at 10 of 70 in its second quest. These 30 must open the new week at quest
    // 1, and the check that follows must not clear them a second time.
    Quests().AddCurrentProgress(30);
    Quests().CheckNewWeek();
    EXPECT_EQ(Quests().CurrentQuestIndex(), 1);
    EXPECT_EQ(Quests().CurrentProgress(), 30);
}

TEST_F(WeeklyQuestTest, ARestartInAWeekAheadOfTheClockCountsAsThisWeeks) {
    const DateTime now = options.now;
    // The save is written a year ahead, so its week lies in the future once the clock is back.
    options.now = now.AddDays(365);
    InSeparateRun([this] {
        StartInLobby(13);
        Quests().AddCurrentProgress(5);
    });

    options.now = now;
    Start();
    // The future week is replaced by the current one, which began on Monday 9 March, and the 5
    // screws stay until the next Monday.
    EXPECT_EQ(Quests().LastResetQuestTime(), kNextMonday.AddDays(-7));
    EXPECT_EQ(Quests().CurrentProgress(), 5);
    SkipTo(kNextMonday);
    Quests().CheckNewWeek();
    EXPECT_EQ(Quests().CurrentProgress(), 0);
}

using WeeklyQuestWeek = ZonedRewardTest;
IN_ZONES_EAST_AND_WEST(WeeklyQuestWeek);

// In POSIX notation EAST-13 is 13 hours ahead of UTC and WEST+10 is 10 behind. At 23:58 UTC on
// Sunday it is already Monday in the first and still Sunday in the second, so a week reckoned in
// local time would fail in one of them.
TEST_P(WeeklyQuestWeek, RestartsOnUtcMondayInTheLobbyOrAtStartUp) {
    InSeparateRun([this] {
        StartInLobby(13);
        Quests().AddCurrentProgress(50);
    });

    options.now = kNextMonday.AddMinutes(-2);
    InSeparateRun([this] {
        Start();
        ClearPopupsUntil();
        EXPECT_EQ(TextOf("currentProgressTxt"), "10/70");
        SkipTo(kNextMonday.AddSeconds(-1));
        // Midnight passes during this wait, with the lobby open.
        Wait(2);
        EXPECT_EQ(TextOf("currentProgressTxt"), "0/40");
        // A week has 168 hours, and a moment of it is already gone.
        EXPECT_THAT(TextOf("weeklyQuestProgressBar/currentTimeTxt"), testing::StartsWith("167h"));
        Quests().AddCurrentProgress(5);
    });

    // The 5 screws belong to the week before, and here starting the game has to clear them without
    // the lobby's help.
    options.now = kNextMonday.AddDays(7);
    Start();
    EXPECT_EQ(Quests().CurrentProgress(), 0);
    EXPECT_EQ(Quests().LastResetQuestTime(), options.now);
}

} // namespace
} // namespace game
