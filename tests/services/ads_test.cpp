/*
 * Checks when adverts are shown and what they pay, against an ad service whose behaviour the tests
 * script. The commands given to Do choose what the service delivers, switch the network, set
 * remote values and skip seconds. AskForReward asks for a video and adds the payment to `paid`,
 * and TryInterstitial asks for an end-of-level interstitial and sits through it if one comes.
 * Preferences and service settings that a start must find are set before StartAt, because loading
 * begins with the run.
 */
#include <climits>

#include "core/player/player_data_manager.h"
#include "core/wallet/profile.h"
#include "screens/router/ui_controller.h"
#include "services/ads/ad_manager.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/inter_ingame.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/ads/player_segmentation.h"
#include "services/offers/ui_no_ads.h"
#include "support/flow_fixture.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// Below the level at which the lobby greets the player with popups.
constexpr int kQuietLevel = 6;

class Ads : public FlowTest {
protected:
    RewardAdStatus AskForReward() {
        // The callback adds to `paid` and does not set it, so a reward given twice would show as
        // 2. It holds the fixture by pointer and must not outlive the test.
        return PellinoAdManager::ShowAdsReward([this](int amount) { paid += amount; }, "test");
    }

    /// Whether one came, and if so sits through it.
    bool TryInterstitial() {
        if (!InterIngame::Instance()->ShowInter("endgame_win")) return false;
        WaitForScreen("AdCard");
        WaitForScreenGone("AdCard", 2.1);
        Wait(0.1);
        return true;
    }

    int paid = 0;
};

TEST_F(Ads, AWatchedVideoPaysOnceAndHoldsTheGameStill) {
    StartAt(kQuietLevel);
    Do("skip 100");
    // Takes away what the start recorded, so that the parameters read at the end belong to this
    // video.
    TakeParams();
    EXPECT_EQ(AskForReward(), RewardAdStatus::ShowVideoReward);
    Wait(4.9);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(paid, 0);
    Wait(1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(PlayerSegmentation::GetPlayerWatchVideo(), 1);
    // The 100 seconds skipped earlier are more than the pace between interstitials, so this
    // refusal shows that a watched video puts the next one off.
    EXPECT_FALSE(TryInterstitial());

    const Json events = TakeParams();
    EXPECT_EQ(events["Displayed"]["placement"].String(), "test");
    EXPECT_EQ(events["ad_impression"]["ad_format"].String(), "video_reward");
    EXPECT_EQ(events["ad_impression_kestal"], events["ad_impression"]);
    EXPECT_EQ(events["show_ad"]["location"].String(), "test");
    EXPECT_TRUE(events.Has("event_reward_ad_impression") && events.Has("ad_revenue"));
}

TEST(PlayerSegmentation, AStoredVideoCountAtItsGreatestStaysThere) {
    // One more than INT_MAX would overflow a signed int, which is undefined in C++, so the count
    // has to stay where it is.
    Preferences::SetInt("watch_video_count", INT_MAX);
    PlayerSegmentation::LogPlayerWatchVideo();
    EXPECT_EQ(PlayerSegmentation::GetPlayerWatchVideo(), INT_MAX);
}

TEST_F(Ads, AVideoClosedEarlyPaysNothingAndKeepsAPause) {
    StartAt(kQuietLevel);
    AskForReward();
    Wait(1);
    // The game is paused while the video already holds the clock at 0. Closing the video must
    // release its own hold alone, and the scale stays at 0 for the pause.
    Manager().Pause();
    Tap("AdCard/btnClose");
    Wait(10);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(AskForReward(), RewardAdStatus::ShowVideoReward);
}

TEST_F(Ads, APlayerWhoStartsWithoutAdsLoadsNoInterstitialEvenForAMissingVideo) {
    Preferences::SetString("ExpireAD", "01/01/2030 00:00:00");
    Do("service ads interstitial-only");
    std::vector<std::string> interstitialEvents;
    platform::SetServiceEventTap([&](const platform::ServiceEvent& event) {
        // The size is tested first because an event may come without parameters.
        if (event.params.size() > 0 && event.params[0] == platform::EventParam{"kind", "Interstitial"})
            interstitialEvents.push_back(event.name);
    });
    StartAt(kQuietLevel);
    Wait(5);
    EXPECT_FALSE(Sees("Banner/txtTip"));
    EXPECT_EQ(AskForReward(), RewardAdStatus::NoVideoNoInterstitialReward);
    Wait(5);
    // The tap writes to a local list by reference, so it is removed before that list goes out of
    // scope.
    platform::SetServiceEventTap({});
    EXPECT_THAT(interstitialEvents, testing::IsEmpty());
    EXPECT_EQ(paid, 0);
}

// Ten minutes of no ads, as the no-ads screen's video gives, run out during the run.
TEST_F(Ads, InterstitialsComeBackWhenTheNoAdsThatTheRunStartedWithEnds) {
    Do("service ads interstitial-only"); // Which sets the game's clock, too.
    PlayerDataManager::SetExpireNoAdsDate(Clock::Now().AddMinutes(10));
    StartAt(kQuietLevel);
    Wait(5);
    EXPECT_EQ(AskForReward(), RewardAdStatus::NoVideoNoInterstitialReward);
    Do("skip 700");
    // The ten minutes are 600 seconds, so skipping 700 has ended them. No interstitial was loaded
    // in that time, so the answer to this request is left unchecked; five seconds later one is
    // ready to stand in for the video.
    AskForReward();
    Wait(5);
    EXPECT_EQ(AskForReward(), RewardAdStatus::ShowInterstitialReward);
    Wait(3);
    EXPECT_EQ(paid, 1);
    Do("skip 100");
    EXPECT_TRUE(TryInterstitial());
}

TEST_F(Ads, ABackupPaysAPlayerWhoBoughtNoAdsDuringTheRun) {
    Do("service ads interstitial-only");
    StartAt(kQuietLevel);
    Wait(1);
    // Bought after the start, when an interstitial has already been loaded. That one may still
    // stand in for a missing video, since the player asked for the reward, but a plain
    // interstitial is refused even 1000 seconds later.
    Preferences::SetString("ExpireAD", "01/01/2030 00:00:00");
    EXPECT_EQ(AskForReward(), RewardAdStatus::ShowInterstitialReward);
    Wait(1.9);
    EXPECT_EQ(paid, 0);
    Wait(0.5);
    EXPECT_EQ(paid, 1);
    Do("skip 1000");
    EXPECT_FALSE(TryInterstitial());
}

TEST_F(Ads, APlainInterstitialNeverPaysAnEarlierBackup) {
    Do("service ads interstitial-only");
    StartAt(kQuietLevel);
    AskForReward();
    Wait(3);
    Do("skip 100");
    ASSERT_TRUE(TryInterstitial());
    EXPECT_EQ(paid, 1);

    EXPECT_EQ(AskForReward(), RewardAdStatus::ShowInterstitialReward);
    // The backup has been accepted but now fails to show, which leaves its reward unpaid. The next
    // plain interstitial must not hand it out, so `paid` stays at 1.
    Do("service ads fail-show");
    Wait(1);
    Do("service ads ready");
    Do("skip 100");
    ASSERT_TRUE(TryInterstitial());
    EXPECT_EQ(paid, 1);
}

TEST_F(Ads, AMissingAdIsExplainedAndReported) {
    Do("service ads none");
    StartAt(kQuietLevel);
    TakeEvents("analytics");
    EXPECT_EQ(AskForReward(), RewardAdStatus::NoVideoNoInterstitialReward);
    // ElementsAre fixes the order too: the video is reported missing, then the interstitial, then
    // both together.
    EXPECT_THAT(TakeEvents("analytics"), ElementsAre("Monetize_no_reward", "Monetize_no_interstitial_is",
                                                     "Monetize_no_reward_no_interstitial"));
    Tap("PopupDialogCanvas/btnClose");

    Do("service network off");
    EXPECT_EQ(AskForReward(), RewardAdStatus::NoInternet);
    EXPECT_THAT(TakeEvents("analytics"),
                ElementsAre("Monetize_reward_no_internet", "Monetize_interstitial_no_internet"));
    Wait(6);
    EXPECT_EQ(paid, 0);
}

TEST_F(Ads, FailedLoadsAreRetriedEverMoreSlowly) {
    Do("service ads none");
    std::vector<double> failures;
    platform::SetServiceEventTap([&](const platform::ServiceEvent& event) {
        if (event.name == "LoadFailed" && event.params[0] == platform::EventParam{"kind", "Rewarded"}) {
            failures.push_back(Time::UnscaledElapsed());
        }
    });
    StartAt(kQuietLevel);
    // Eight failures have seven gaps between them, which add up to 190 seconds, hence the limit of
    // 200. The wait doubles from 2 up to 64 and stays there.
    WaitUntil([&] { return failures.size() == 8; }, 200);
    platform::SetServiceEventTap({});
    std::vector<int> gaps;
    for (size_t i = 1; i < failures.size(); ++i) gaps.push_back(RoundToInt(failures[i] - failures[i - 1]));
    EXPECT_THAT(gaps, ElementsAre(2, 4, 8, 16, 32, 64, 64));
}

TEST_F(Ads, InterstitialsKeepThePaceOfThePlayersSegment) {
    Do("remote country_tier 1");
    StartAt(4);
    Do("skip 1000");
    EXPECT_FALSE(TryInterstitial());

    // The rows lie on both sides of each bound. At level 20 a player without videos is still a
    // watcher and at 21 no longer; there 20 videos make a watcher, 21 a potential buyer, and a
    // single purchase a buyer.
    const struct {
        int level, videos, bought;
        PlayerType segment;
        int seconds;
    } cases[] = {{5, 0, 0, PlayerType::WATCHER, 60},           {20, 0, 0, PlayerType::WATCHER, 60},
                 {21, 0, 0, PlayerType::NON_WATCHER, 60},      {21, 20, 0, PlayerType::WATCHER, 60},
                 {21, 21, 0, PlayerType::POTENTIAL_BUYER, 90}, {21, 21, 1, PlayerType::BUYER, 300}};
    for (const auto& player : cases) {
        StageData::SetDisplayStage(player.level);
        Preferences::SetInt("watch_video_count", player.videos);
        Preferences::SetInt("Purchase", player.bought);
        EXPECT_EQ(PlayerSegmentation::GetPlayerType(), player.segment);
        // Puts the start of the wait one second short of the segment's pace: 59 seconds ago for a
        // pace of 60. It is too early now and exactly due after one second is skipped, and the
        // interstitial then shown starts the wait again.
        Manager().cappedTime = Clock::Now().AddSeconds(1 - player.seconds);
        EXPECT_FALSE(TryInterstitial()) << EnumName(player.segment);
        Do("skip 1");
        EXPECT_TRUE(TryInterstitial()) << EnumName(player.segment);
        EXPECT_FALSE(TryInterstitial());
    }
}

TEST_F(Ads, ATeaBreakPaysGoldAndCountsDownThroughAPause) {
    Do("remote tea_break_duration 3");
    // With 29 already shown, the one in this test is the thirtieth, which is what inter_ads_30
    // reports.
    Preferences::SetInt("NumberShowInter", 29);
    StartAt(kQuietLevel);
    Do("skip 100");
    Manager().Pause();
    const int gold = Profile::GetGold();
    ASSERT_TRUE(InterIngame::Instance()->ShowInter("endgame_win"));
    EXPECT_EQ(Profile::GetGold(), gold + 20);
    // The gold is paid before the advert, and the three-second notice runs although the game is
    // paused: it reads 3 after half a second and 1 after 2.9. The impression may be reported only
    // when the advert itself comes.
    Wait(0.5);
    EXPECT_TRUE(Sees("AD IN 3"));
    Wait(2.4);
    EXPECT_TRUE(Sees("AD IN 1"));
    EXPECT_THAT(TakeEvents("attribution"), Not(Contains("event_interstitial_ad_impression")));
    Wait(1);
    EXPECT_THAT(TakeEvents("attribution"), Contains("inter_ads_30"));
    EXPECT_FALSE(Sees("InterIngame/text"));
}

TEST_F(Ads, GoldBuysTenMinutesWithoutTheBanner) {
    Preferences::SetInt("GOLD", 2000);
    StartAt(kQuietLevel);
    EXPECT_TRUE(Sees("Banner/txtTip"));
    Screens().UINoAds->Show();
    Tap("UINoAds/btnVideo");
    // Ten minutes are 600 seconds; the tolerance covers the time that passes between the tap and
    // this reading. The price is 1500, which leaves 500 of the 2000.
    EXPECT_NEAR((PlayerDataManager::GetExpireNoAdsDate() - Clock::Now()).TotalSeconds(), 600, 1.5);
    WaitForScreenGone("UINoAds");
    EXPECT_EQ(Profile::GetGold(), 500);
    EXPECT_FALSE(Sees("Banner/txtTip"));
    Screens().UINoAds->Show();
    Wait(1);
    EXPECT_FALSE(FindItem("UINoAds/btnVideo")->enabled);
}

TEST_F(Ads, AnAppOpenAdIsLoadedByOneRequestAndShownByTheNext) {
    StartAt(kQuietLevel);
    AppOpenAdManager& appOpen = *AppOpenAdManager::Instance();
    // This request finds nothing to show and starts a load. The parameters are then emptied, so
    // the revenue read below comes from the second request, after which another advert is
    // available again.
    appOpen.ShowAdIfAvailable();
    Wait(1);
    TakeParams();
    appOpen.ShowAdIfAvailable();
    Wait(3);
    EXPECT_EQ(TakeParams()["ad_revenue"]["network"].String(), "appopenads");
    EXPECT_TRUE(appOpen.IsAdAvailable());
}

} // namespace
} // namespace game
