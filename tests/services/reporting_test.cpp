/*
 * Checks what the game reports outside itself: consent, analytics, ad revenue, notifications, and
 * the log and data files. Most tests drive the real game through the flow fixture and then read
 * the recorded events or the files in the data folder. Where something must outlast a run, a child
 * process plays first and this process continues on the same folder. The form post needs no game,
 * only a loopback server and the log.
 */
#include <filesystem>
#include <fstream>

#include "core/statistics/statistic.h"
#include "platform/loopback_server.h"
#include "platform/storage/files.h"
#include "platform/storage/storage.h"
#include "platform/text_map.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/analytics/analytics.h"
#include "services/analytics/analytics_revenue_ads.h"
#include "services/notifications/notification_helper.h"
#include "services/startup/kestal_config.h"
#include "support/flow_fixture.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Reporting = FlowTest;

TEST_F(Reporting, ConsentIsAskedOnceAndARefusalKeepsNoLog) {
    InSeparateRun([this] {
        Game().Launch();
        Wait(10);
        // The manager is still absent after ten seconds, so start-up really waits for the answer
        // instead of going on behind the question.
        EXPECT_FALSE(GameManager::Instance());
        Tap("No, thanks");
        WaitUntil([] { return !IsLoading(); });
    });
    Game().Launch();
    // Nothing is tapped in this second run, so loading can only finish if the refusal was stored
    // and the question is not asked again.
    WaitUntil([] { return !IsLoading(); });
    Analytics::LogEventByName("race_join");
    EXPECT_FALSE(platform::DataFileExists("analytics.jsonl"));
}

TEST_F(Reporting, StartUpGoesOnWhenConsentCannotBeUpdated) {
    // The failed update logs an error, which would otherwise fail the test through the fixture's
    // log sink.
    expectsErrors = true;
    // The command itself opens the game, so the network is already off when the launch begins.
    Do("service network off");
    Game().Launch();
    WaitUntil([] { return !IsLoading(); });
}

TEST_F(Reporting, EventsAreDroppedUntilTheServiceIsReadyAndThenReachTheDataFolder) {
    // Opens the game without starting it, which leaves analytics not ready for the two events that
    // follow.
    Game();
    Analytics::LogEventByName("early");
    AnalyticsRevenueAds::SendEventRealtime({});
    EXPECT_THAT(TakeEvents("analytics"), IsEmpty());

    StartAt(6);
    Statistic::SetFieldsString(Statistic::ScrewSequence, "1,2");
    Statistic::SetField(Statistic::EndGame, static_cast<int>(ReasonLose::BOMB));
    Statistic::SetField(Statistic::NumberMove, 7);
    Statistic::SetField("Booster_AnalyticBreakOff_Brox", 3);
    Analytics::LogEndGameLose(6, GameMode::Campain);

    const std::string journal = *platform::ReadDataFile("analytics.jsonl");
    EXPECT_THAT(journal, HasSubstr(R"({"level_reach":"6"})"));
    // The reason is written as the number of the enum value, here 2 for BOMB. The play time is
    // matched only up to "0." because its fraction may vary.
    EXPECT_THAT(journal, HasSubstr(R"("level_lose","params":{"level":"6","reason_lose":"2","time_play":0.)"));
    // Moves are written as a string but booster counts as bare numbers. Only the break-off counter
    // was set, so the other two come out as 0 rather than being left out.
    EXPECT_THAT(journal, HasSubstr(R"("mode_play":"Campain","number_move":"7","sequence_screw":"1,2",)"
                                   R"("booster_addHole":0,"booster_breakOff":3,"booster_addBlock":0})"));
}

TEST_F(Reporting, FetchedValuesAreThereAtTheNextStartWithoutTheirServer) {
    InSeparateRun([this] {
        // The server lives only as long as this lambda, so the later run finds nobody at the
        // address that the settings still name.
        const platform::LoopbackServer server(R"({"max_lives": 8})");
        platform::ReplaceFile(folder.Path() + "/settings.json",
                              R"({"remote_config_url": ")" + server.Url() + "\"}");
        StartAt(6);
        WaitUntil([] { return LivesHelper::MAX_LIVES() == 8; }, 3600);
    });
    // Moves the clock on by a day before the launch, so the stored value has to survive that as
    // well.
    Do("skip 86400");
    Game().Launch();
    WaitUntil([] { return GameManager::Instance() != nullptr; });
    EXPECT_EQ(LivesHelper::MAX_LIVES(), 8);
}

TEST_F(Reporting, SmallRevenuesAreGatheredUntilTheyAreLargeOrOld) {
    StartAt(6);
    // Sends one revenue and returns the value of the event that it caused, or 0 if there was none.
    // Taking the parameters empties the queue, so each call sees only its own event.
    const auto earn = [this](double dollars) {
        AnalyticsRevenueAds::SendEventThreshold({.Revenue = dollars}, AdFormat::banner);
        return TakeParams()["ad_impression_threshold"]["value"].DoubleOr(0);
    };
    // 0.4 is held back, and 0.7 more makes 1.1, which is sent as one sum. The next 0.1 starts a
    // new sum, and a day later another 0.1 sends 0.2, small as it is, because of its age.
    EXPECT_EQ(earn(0.4), 0);
    EXPECT_NEAR(earn(0.7), 1.1, 1e-6);
    EXPECT_EQ(earn(0.1), 0);
    Do("skip 86400");
    EXPECT_NEAR(earn(0.1), 0.2, 1e-6);
}

TEST(RevenuePost, SendsTheImpressionAsAForm) {
    platform::LoopbackServer server("");
    platform::StageDataFile("settings.json",
                            R"({"package_name": "qt", "revenue_url": ")" + server.Url() + "\"}");
    bool done = false;
    platform::SetLogLevel(platform::LogLevel::Info);
    // The log line is the only sign that the post has ended, and any other line fails the test.
    platform::SetLogSink([&](platform::LogLevel, std::string_view line) {
        EXPECT_EQ(line, "SendAnalystic Done");
        done = true;
    });
    AnalyticsRevenueAds::SendEventServer({.NetworkName = "a&b c", .Revenue = 0.25, .AdFormat = "banner"},
                                         AdFormat::banner);
    platform::PumpUntil(done);
    // The sink refers to locals of this test, so it is removed before they go.
    platform::SetLogSink({});
    const std::string request = server.TakeRequest();
    EXPECT_THAT(request, testing::StartsWith("POST / "));
    // The ampersand and the space in the network name are escaped, since a bare "&" would begin a
    // new field. The missing unit name still sends its key, with nothing after it.
    EXPECT_THAT(request,
                HasSubstr("platform=0&packagename=qt&ad_platform=local&ad_source=a%26b%20c&ad_unit_name="
                          "&ad_format=banner&currency=USD&value=0.25&"));
}

TEST_F(Reporting, TheLastCallForAKindOfNotificationWins) {
    Game();
    const DateTime tomorrow = Clock::Now().AddDays(1);
    // Each kind is scheduled and cancelled at once, so the single entry found below also shows
    // that none of these stayed behind.
    for (const Message kind : EnumValues<Message>()) {
        NotificationHelper::SendNotificationMessage(kind, tomorrow);
        NotificationHelper::CancelNotificationMessage(kind);
    }
    NotificationHelper::SendNotificationMessage(Message::CAMPAIGN_15_MIN, tomorrow, {"me"}, {"11"});
    NotificationHelper::SendNotificationMessage(Message::CAMPAIGN_15_MIN, tomorrow, {"you"}, {"12"});
    const Json schedule = Json::Parse(Preferences::GetString("platform.notifications"));
    ASSERT_EQ(schedule.Size(), 1);
    EXPECT_EQ(schedule[0]["title"].String(), "The screws are waiting for you");
    EXPECT_EQ(schedule[0]["body"].String(), "Level 12 will not unscrew itself!");

    expectsErrors = true;
    // Drops the events of the calls above, so that the check below sees only what the incomplete
    // message causes.
    TakeEvents("notification");
    NotificationHelper::SendNotificationMessage(Message::REPLAY, tomorrow, {"one argument too few"});
    EXPECT_THAT(TakeEvents("notification"), IsEmpty());
}

TEST_F(Reporting, KeysInTheSettingsReachNeitherTheLogNorTheDataFolder) {
    // The ad units are no secret: every impression names its own.
    const std::vector<std::string> secrets = {"MediationSdkKey", "attribution_key",   "keystore_file",
                                              "key_alias",       "keystore_password", "key_alias_password"};
    platform::TextMap settings;
    // All the values share one prefix, so a single search finds any of them.
    for (const std::string& name : secrets) settings[name] = "hush-" + name;
    platform::ReplaceFile(folder.Path() + "/settings.json", platform::ToJson(settings));
    std::string log;
    platform::SetLogLevel(platform::LogLevel::Debug);
    platform::SetLogSink([&](platform::LogLevel, std::string_view line) { (log += line) += '\n'; });

    StartAt(6);
    // Shows that the settings were really read; otherwise finding no key in the log would prove
    // nothing.
    EXPECT_EQ(KestalConfig::KeystorePassword(), "hush-keystore_password");
    int paid = 0;
    PellinoAdManager::ShowAdsReward([&](int amount) { paid += amount; }, "test");
    AppOpenAdManager::Instance()->ShowAdIfAvailable();
    Wait(6);
    ASSERT_EQ(paid, 1);

    // Likewise shows that the log was captured while the ads were set up.
    EXPECT_THAT(log, HasSubstr("The ad source is ready"));
    EXPECT_THAT(log, Not(HasSubstr("hush-")));
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        std::ifstream stream(file.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        // The settings file is where the keys were put, so it alone may contain them.
        if (file.path().filename() != "settings.json") {
            EXPECT_THAT(bytes, Not(HasSubstr("hush-"))) << file.path();
        }
    }
}

} // namespace
} // namespace game
