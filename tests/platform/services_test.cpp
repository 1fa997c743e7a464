#include <gmock/gmock.h>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/loopback_server.h"
#include "platform/services/analytics.h"
#include "platform/services/http.h"
#include "platform/services/links.h"
#include "platform/services/local/local_consent.h"
#include "platform/services/notifications.h"
#include "platform/services/remote_config.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/storage/storage.h"
#include "platform/temp_folder.h"

namespace platform {
namespace {

constexpr double kCacheSeconds = 3600;

class LocalServices : public testing::Test {
protected:
    void SetUp() override {
        Clock::SetManual(DateTime(2026, 3, 10));
        OpenStorage(folder.Path(), {});
    }

    static LastFetchStatus FetchAndActivate() {
        bool done = false;
        RemoteConfig().Fetch(kCacheSeconds, [&](FetchOutcome) { done = true; });
        EXPECT_FALSE(done);
        PumpUntil(done);
        RemoteConfig().Activate({});
        return RemoteConfig().Info().status;
    }

    static LastFetchStatus FetchFrom(const std::string& url) {
        StageDataFile("settings.json", ToJson(TextMap{{"remote_config_url", url}}));
        return FetchAndActivate();
    }

    TempFolder folder;
};

TEST_F(LocalServices, RemoteValuesComeFromTheFileOnceTheCacheHasExpired) {
    StageDataFile("remote-config.json", R"({"lives": 7, "sale": true, "name": "x"})");
    EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(RemoteConfig().Find("sale"), "true");

    StageDataFile("remote-config.json", R"({"lives": 9})");
    Clock::Skip(kCacheSeconds - 1);
    FetchAndActivate();
    EXPECT_EQ(RemoteConfig().Find("lives"), "7");
    Clock::Skip(1);
    FetchAndActivate();
    EXPECT_EQ(RemoteConfig().Find("lives"), "9");
    EXPECT_FALSE(RemoteConfig().Find("sale"));
}

TEST_F(LocalServices, ABadRemoteAnswerLeavesTheValuesAsTheyWere) {
    // The service remembers for the rest of the run that it was told to wait, so this ends with the wait
    // over.
    Clock::SetManual(DateTime(2026, 3, 1));
    EXPECT_EQ(FetchFrom(LoopbackServer(R"({"lives": "7"})").Url()), LastFetchStatus::Success);
    Clock::Skip(kCacheSeconds);

    const std::string huge = R"({"lives": ")" + std::string(300'000, '1') + "\"}";
    for (const std::string& body : {{R"({"lives": )"}, {"[1]"}, std::string(200'000, '['), huge}) {
        EXPECT_EQ(FetchFrom(LoopbackServer(body).Url()), LastFetchStatus::Failure);
    }
    const std::string closedPort = LoopbackServer("").Url();
    EXPECT_EQ(FetchFrom(closedPort), LastFetchStatus::Failure);
    EXPECT_EQ(FetchFrom(LoopbackServer("{}", 500).Url()), LastFetchStatus::Failure);
    FetchFrom(LoopbackServer("{}", 429).Url());
    EXPECT_EQ(RemoteConfig().Info().failureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(RemoteConfig().Find("lives"), "7");

    // Told to wait, it asks nobody until the wait is over, and then asks again.
    const std::string good = LoopbackServer(R"({"lives": "8"})").Url();
    EXPECT_EQ(FetchFrom(good), LastFetchStatus::Failure);
    EXPECT_EQ(RemoteConfig().Info().failureReason, FetchFailureReason::Throttled);
    Clock::Skip(30 * 60);
    EXPECT_EQ(FetchFrom(LoopbackServer(R"({"lives": "8"})").Url()), LastFetchStatus::Success);
    EXPECT_EQ(RemoteConfig().Find("lives"), "8");
}

TEST_F(LocalServices, AnAddressThatIsNotAWebUrlIsLoggedOnceAndIgnored) {
    int errors = 0;
    SetLogSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    StageDataFile("remote-config.json", R"({"lives": 7})");
    for (const char* value : {"5", "true", R"("example")", R"("example.org:80")", R"("ftp://example.org")",
                              R"("http://")", R"("http:// 127.0.0.1/")"}) {
        StageDataFile("settings.json",
                      fmt::format(R"({{"remote_config_url": {}, "revenue_url": {}}})", value, value));
        EXPECT_EQ(GetSetting("revenue_url"), "") << value;
        // Read from the file, so nothing was asked of the network.
        Clock::Skip(kCacheSeconds);
        EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Success) << value;
        EXPECT_EQ(RemoteConfig().Find("lives"), "7") << value;
    }
    EXPECT_EQ(errors, 2);

    bool answered = false;
    HttpResponse answer;
    HttpGet("5", [&](const HttpResponse& response) {
        answer = response;
        answered = true;
    });
    PumpUntil(answered);
    EXPECT_EQ(answer.error, "not an http or https address with a host");
    SetLogSink({});
}

TEST_F(LocalServices, AServerThatNeverAnswersHoldsUpNoFrame) {
    // It takes the connection and says nothing.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    StageDataFile(
        "settings.json",
        ToJson(TextMap{{"remote_config_url", fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port))}}));

    bool done = false;
    RemoteConfig().Fetch(kCacheSeconds, [&](FetchOutcome) { done = true; });
    for (int frame = 0; frame < 10; ++frame) PumpServices();
    EXPECT_FALSE(done);
    EXPECT_EQ(RemoteConfig().Info().status, LastFetchStatus::Pending);
    close(listener);
}

TEST_F(LocalServices, AnalyticsAreWrittenOnlyWithConsentAndStayBounded) {
    AnalyticsBackend().SetCollectionEnabled(true);
    StoreConsent(false);
    AnalyticsBackend().LogEvent("earn", {});
    EXPECT_FALSE(DataFileExists("analytics.jsonl"));

    StoreConsent(true);
    AnalyticsBackend().LogEvent("earn", {{"position", "a\"b"}, {"level", 3}, {"total", 20.0}});
    EXPECT_THAT(*ReadDataFile("analytics.jsonl"),
                testing::EndsWith(R"("name":"earn","params":{"position":"a\"b","level":3,"total":20.0}})"
                                  "\n"));

    for (int i = 0; i < 300; ++i) AnalyticsBackend().LogEvent(std::string(10'000, 'x'), {});
    EXPECT_TRUE(ReadDataFile("analytics.jsonl", 600'000));
    EXPECT_TRUE(ReadDataFile("analytics.old.jsonl", 600'000));
}

TEST_F(LocalServices, NotificationsOfAnEarlierRunAreShownOnceUnlessMissed) {
    Preferences::SetString("platform.notifications", R"([
        {"title": "missed", "body": "", "time": "03/01/2026 00:00:00", "reschedule": false},
        {"title": "due", "body": "", "time": "03/12/2026 00:00:00", "reschedule": false}])");
    std::vector<std::string> shown;
    SetServiceEventTap([&](const ServiceEvent& event) {
        if (event.name == "Shown") shown.push_back(std::get<std::string>(event.params[0].value));
    });
    Notifications().StartDelivering();
    Notifications().Cancel(*Notifications().Schedule({"cancelled", "", Clock::Now()}));
    PumpServices();
    EXPECT_THAT(shown, testing::IsEmpty());
    Clock::Skip(5 * 86400);
    PumpServices();
    PumpServices();
    EXPECT_THAT(shown, testing::ElementsAre("due"));
}

TEST_F(LocalServices, OnlyWebAndStoreLinksAreOpened) {
    EXPECT_TRUE(OpenUrl("https://example.org"));
    for (const char* url : {"file:///etc/http", "--help http://x", "httpx://x"}) EXPECT_FALSE(OpenUrl(url));
}

} // namespace
} // namespace platform
