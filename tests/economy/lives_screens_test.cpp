/*
 * Checks the lives badge and the out-of-lives popup, with gold and lives set directly and the
 * popup worked by taps.
 */
#include "core/player/player_data_manager.h"
#include "support/journey.h"

namespace game {
namespace {

class LivesScreensTest : public JourneyTest {
protected:
    void RunOutOfLives(int gold) {
        Preferences::SetInt("GOLD", gold);
        StartInLobby(13);
        LivesHelper::SetLives(0);
        Tap("btnHide");
    }

    std::string BadgeTime() {
        // A frame has to pass before the label shows a change made just now.
        Game().RunFrames(1);
        return TextOf("UiTop/txtTimes");
    }
};

TEST_F(LivesScreensTest, TheBadgeShowsFullACountdownOrWholeHours) {
    StartInLobby(4);
    EXPECT_EQ(BadgeTime(), "FULL");
    LivesHelper::SetLives(4);
    Wait(1.5);
    EXPECT_THAT(BadgeTime(), testing::MatchesRegex("29:5[78]"));
    // This is 49 hours and 5.5 minutes: the spare half minute keeps the label at 49:05 while the
    // test runs, and the hours go on past 24.
    PlayerDataManager::SetEndTimeImmortal(Clock::Now().AddMinutes(49 * 60 + 5.5));
    EXPECT_THAT(BadgeTime(), testing::StartsWith("49:05:"));
    EXPECT_FALSE(Sees("UiTop/txtLives"));
}

TEST_F(LivesScreensTest, ARefillIsChargedOnce) {
    // Enough for two refills at 550, so a second charge would leave 0.
    RunOutOfLives(1100);
    TapRepeatedly("btnRefill");
    WaitForScreenGone("PopupOutOfLives");
    EXPECT_EQ(Profile::GetGold(), 550);
    EXPECT_EQ(LivesHelper::Lives(), 5);
}

TEST_F(LivesScreensTest, AVideoGivesOneLifeAndTooLittleGoldLeadsToTheShop) {
    // One short of the refill's price of 550.
    RunOutOfLives(549);
    TapRepeatedly("btnOneMoreLive");
    WaitForScreenGone("PopupOutOfLives");
    EXPECT_EQ(LivesHelper::Lives(), 1);

    Tap("moreLiveObj");
    Tap("btnRefill");
    WaitForScreen("ShopIAP");
    EXPECT_EQ(Profile::GetGold(), 549);
    EXPECT_EQ(LivesHelper::Lives(), 1);
}

} // namespace
} // namespace game
