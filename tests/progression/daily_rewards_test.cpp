/*
 * Covers the seven-day login reward, the daily panel with its video row and free gift, and the
 * chest earned by finishing levels. Tests place the saved state or the clock, claim through the
 * buttons, and compare gold, countdown texts and the dots on lobby buttons. Several of them end a
 * run by killing it and start another, so a claim has to be saved when it is made. Days change at
 * midnight UTC, whatever the local zone is.
 */
#include "core/player/player_data_manager.h"
#include "progression/daily_reward/daily_reward_manager.h"
#include "progression/level_chest/end_level_chest_data.h"
#include "progression/level_chest/level_map.h"
#include "progression/login_reward/login_data.h"
#include "progression/login_reward/popup_daily_reward_start_over.h"
#include "progression/reward_fixture.h"
#include "puzzle/boosters/skill_manager.h"
#include "screens/kit/feature_button.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

using Login = login::PlayerDataManager;

// Waited after a tap on a video button, so that the video is over and its reward given before the
// next check.
constexpr double kVideoSeconds = 6.5;

// Looks the button up by object name among the lobby's feature buttons. A name that matches none
// gives false, the same as a button without a dot.
bool HasDot(std::string_view lobbyButton) {
    const auto buttons = Screens().UiMainLobby->object.GetAllInChildren<FeatureButton>();
    const auto found =
        std::ranges::find(buttons, lobbyButton, [](auto* button) { return button->object.name; });
    return found != buttons.end() && (*found)->notification.object.IsActive();
}

class LoginRewardTest : public ZonedRewardTest {
protected:
    // The day is saved after the game exists and before the lobby starts, so the reward page opens
    // on that day. The page is left open for Claim.
    void StartOnDay(int day) {
        Game();
        Login::SaveDailyRewardData({.DayIndex = day});
        StartAt(11);
        ClearPopupsUntil("UIDailyReward");
    }

    /// Returns the gold that it paid.
    int Claim(std::string_view button, double videoSeconds = 0) {
        // Gold is read before the first tap and again once the chest popup is gone, so the
        // difference covers the whole claim. A reward that is not gold returns 0.
        const int gold = Profile::GetGold();
        TapRepeatedly(button);
        Wait(videoSeconds);
        Tap("PopupOpenChest/btnClaim");
        WaitForScreenGone("PopupOpenChest");
        return Profile::GetGold() - gold;
    }
};
IN_ZONES_EAST_AND_WEST(LoginRewardTest);

TEST_P(LoginRewardTest, ADayPaysOnceDoublesOnceAndWaitsForMidnightUtc) {
    InSeparateRun(
        [this] {
            StartAt(11);
            ClearPopupsUntil("UIDailyReward");
            EXPECT_FALSE(Sees("buttonBack"));
            EXPECT_EQ(Claim("buttonFree"), 30);
            EXPECT_THAT(TextOf("showTimeDaily"), testing::StartsWith("Next Reward in: 08:59:"));
            // The dot stays after the free claim because the double is still open, and goes out
            // when that is taken too.
            EXPECT_TRUE(HasDot("btnGift"));
            EXPECT_EQ(Claim("buttonX2", kVideoSeconds), 30);
            EXPECT_FALSE(Sees("buttonX2"));
            EXPECT_FALSE(HasDot("btnGift"));
        },
        Ending::Kill);

    StartInLobby(11);
    // The clock goes back to the evening before. The wait grows to 24 and a half hours, since the
    // next reward is tied to midnight of 11 March and not to the nearest midnight.
    SkipTo({2026, 3, 9, 23, 30});
    Tap("btnGift");
    EXPECT_THAT(TextOf("showTimeDaily"), testing::StartsWith("Next Reward in: 24:29:"));

    // Days away lose nothing.
    SkipTo({2026, 3, 14});
    // Day 2 pays a booster instead of gold. Coming back on 14 March still gives day 2, so skipped
    // days do not move the series on.
    const int holes = SkillManager::GetSkillTurn(Booster::AddHole_Brox);
    Claim("buttonFree");
    EXPECT_EQ(SkillManager::GetSkillTurn(Booster::AddHole_Brox), holes + 1);
}

TEST_P(LoginRewardTest, AfterADoubleAcrossMidnightTheNextClaimIsTheNewDays) {
    StartOnDay(5);
    EXPECT_EQ(Claim("buttonFree"), 40);
    // Three seconds before midnight plus a 6.5 second video ends about 3.5 seconds into the next
    // day. The double must still pay day 5's 40, and the claim after it day 6's 80.
    SkipTo({2026, 3, 10, 23, 59, 57});
    EXPECT_EQ(Claim("buttonX2", kVideoSeconds), 40);

    EXPECT_EQ(Claim("buttonFree"), 80);
    EXPECT_TRUE(Sees("buttonX2"));
}

// Day 7 pays 120 without offering a double, and the following claim is day 1's 30 again.
TEST_P(LoginRewardTest, TheSeventhDayHasNoDoubleAndLeadsBackToTheFirst) {
    StartOnDay(7);
    EXPECT_EQ(Claim("buttonFree"), 120);
    EXPECT_FALSE(Sees("buttonX2"));
    SkipTo({2026, 3, 11});
    EXPECT_EQ(Claim("buttonFree"), 30);
}

using DailyRewardTest = ZonedRewardTest;
IN_ZONES_EAST_AND_WEST(DailyRewardTest);

TEST_P(DailyRewardTest, EachGiftPaysOnceAndTheRowStartsAgainAtMidnightUtc) {
    InSeparateRun(
        [this] {
            StartAt(11);
            ClearPopupsUntil("DailyRewardPanel");
            const int gold = Profile::GetGold();
            // The videos are claimed in row order, with a wait after each so that its gift has
            // arrived before the next button is tapped.
            for (const char* row : {"loop0", "loop1", "loop2", "loop3"}) {
                TapRepeatedly(fmt::format("{}/actionBtn", row));
                Wait(kVideoSeconds);
            }
            EXPECT_TRUE(PlayerDataManager::IsImmortalTime());
            // The row is finished, but the free gift is still waiting and keeps the dot lit.
            EXPECT_TRUE(HasDot("dailyRewardBtn"));

            TapRepeatedly("freeElements/actionBtn");
            EXPECT_FALSE(HasDot("dailyRewardBtn"));
            Wait(1);
            EXPECT_EQ(Profile::GetGold(), gold + 30 + 60 + 15);
            // The coin text has to catch up with the profile, hence the wait of a second before
            // the two are compared.
            EXPECT_EQ(TextOf("coinTxt"), std::to_string(Profile::GetGold()));
        },
        Ending::Kill);

    // The new run starts three hours after the first one did. An hour is left on the free gift, so
    // its cooldown of about four hours has kept running while the game was closed.
    options.now = {2026, 3, 10, 18};
    StartInLobby(11);
    Tap("dailyRewardBtn");
    Wait(1);
    EXPECT_THAT(TextOf("freeElements/disableBtn"), testing::StartsWith("FREE NEXT\n01:00:"));
    SkipTo({2026, 3, 11});
    EXPECT_TRUE(Sees("freeElements/actionBtn"));
    // At midnight the free gift comes back in the open panel, but the video row does not. It
    // starts again when the panel is closed and reopened.
    EXPECT_FALSE(Sees("loop0/actionBtn"));

    Tap("dailyRewardPanel/btnClose");
    Tap("dailyRewardBtn");
    Wait(1);
    EXPECT_TRUE(Sees("loop0/actionBtn"));
}

using RewardScreensTest = RewardTest;

TEST_F(RewardScreensTest, ClaimsAheadOfTheClockCountFromWhenItIsPutRight) {
    const DateTime now = options.now;
    // The claims are made with the clock a year ahead, then the next run starts at the right time.
    options.now = now.AddDays(365);
    InSeparateRun([this] {
        StartInLobby(11);
        DailyRewardManager::Instance()->SetLastClaimFreeDate();
        DailyRewardManager::Instance()->SetNextClaimIndex();
    });

    options.now = now;
    StartInLobby(11);
    const DailyRewardManager& daily = *DailyRewardManager::Instance();
    const TimeSpan cooldown = TimeSpan::FromSeconds(PlayerDataManager::dataDailyReward().timeLoopFreeReward);
    EXPECT_EQ(daily.CurrentClaimIndex(), 1);
    // Counted from the saved date the wait would be about a year. It must be cut to one cooldown
    // at most, or the gift would stay locked until the clock caught up.
    EXPECT_LE(daily.TimeUntilFreeReward(), cooldown);
    SkipTo(now + cooldown);
    EXPECT_TRUE(daily.CanClaimFreeReward());
    // The claim index saved under the wrong date is also cleared by the next real midnight.
    SkipTo(now.Date().AddDays(1));
    DailyRewardManager::Instance()->CheckNewDay();
    EXPECT_EQ(daily.CurrentClaimIndex(), 0);
}

TEST_F(RewardScreensTest, AVideoThatCannotPlayClaimsNothing) {
    StartInLobby(11);
    // With no ad available the tap must leave the claim index at 0 and the button in place, so the
    // player can try again.
    Do("service ads none");
    Tap("dailyRewardBtn");
    Tap("loop0/actionBtn");
    Wait(kVideoSeconds);
    EXPECT_EQ(DailyRewardManager::Instance()->CurrentClaimIndex(), 0);
    EXPECT_TRUE(Sees("loop0/actionBtn"));
}

TEST_F(RewardScreensTest, StartingOverForgetsTheDaysInTheBackupToo) {
    StartInLobby(11);
    // A next day of 11 March, still ahead of the clock, means that today's reward is taken and its
    // double is open. Starting over has to clear that date along with the day, or day 1 could not
    // be claimed at once.
    Login::SaveDailyRewardData({.DayIndex = 4, .NextDay = DateTime(2026, 3, 11).UnixSeconds()});
    EXPECT_EQ(Login::GetDailyRewardState(), DailyRewardState::AvailableX2);
    Screens().PopupStartOver->Show(true);
    Tap("btnStartOver");
    EXPECT_EQ(Login::GetDailyRewardData().DayIndex, 1);
    EXPECT_EQ(Login::GetDailyRewardState(), DailyRewardState::Available);
}

TEST_F(RewardScreensTest, TheLevelChestOpensOnceAndItsMilestonesGoRound) {
    StartInLobby(11);
    // The milestone is counted from level 6 and the player is at level 11, so five levels are done
    // and the chest is due.
    EndLevelChestHelper::SetCurrentMilestoneStartLevel(6);
    EndLevelChestHelper::SetCurrentMilstoneId(2);
    const int gold = Profile::GetGold();
    Screens().OpenLevelMap();
    Screens().OpenPopupEndLevelChest();
    EXPECT_EQ(Screens().LevelMap->CurrentIndex(), 6);
    Tap("PopupOpenChest/btnClaim");
    Wait(4);
    EXPECT_EQ(Profile::GetGold(), gold + 80);
    // Milestone 2 is followed by 0, and the next stretch is counted from the current level 11.
    EXPECT_EQ(EndLevelChestHelper::GetCurrentMilestoneId(), 0);
    EXPECT_EQ(EndLevelChestHelper::GetCurrentMilestoneStartLevel(), 11);

    Tap("PopupEndLevelChest/btnContinue");
    WaitForPlay();
    // Continuing from the chest goes straight into a level, so the map opened beneath it has to
    // close too.
    EXPECT_FALSE(Screens().LevelMap.IsActive());
}

} // namespace
} // namespace game
