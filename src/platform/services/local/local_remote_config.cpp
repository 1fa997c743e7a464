/*
 * Serves tuning values from three layers: overrides, then activated values, then defaults. Fetch
 * leads in the next pump to StartFetch and, with new text, to Accept, which only parks the values
 * in the preferences; Find sees them once Activate has made them the active layer. Succeed and
 * Fail end a fetch: they update `info` and then call `done`.
 */
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/services/http.h"
#include "platform/services/reachability.h"
#include "platform/services/remote_config.h"
#include "platform/services/service_pump.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/storage/storage.h"

namespace platform {
namespace {

constexpr std::string_view kFileName = "remote-config.json";
constexpr size_t kMaxFileBytes = 256 * 1024;
constexpr int kTooManyRequests = 429;
constexpr double kThrottleMinutes = 30;

constexpr std::string_view kActiveKey = "platform.remote.active";
constexpr std::string_view kFetchedKey = "platform.remote.fetched";
constexpr std::string_view kFetchTimeKey = "platform.remote.fetchTime";

// Text that does not parse counts as no values.
TextMap StoredValues(std::string_view key) {
    return ParseTextMap(Preferences::GetString(key)).value_or(TextMap{});
}

/// Takes its values from the address in the settings, or else from a file in the data folder. A source
/// that is missing or bad leaves the values as they were.
class LocalRemoteConfig final : public RemoteConfigService {
public:
    void SetDefaults(TextMap values, std::function<void()> done) override {
        defaults = std::move(values);
        AnswerLater(std::move(done));
    }

    void Fetch(double cacheExpirySeconds, std::function<void(FetchOutcome)> done) override {
        info.status = LastFetchStatus::Pending;
        AnswerLater([=, this] { StartFetch(cacheExpirySeconds, done); });
    }

    void Activate(std::function<void()> done) override {
        if (Preferences::HasKey(kFetchedKey)) {
            // The fetched set replaces the active one whole, so a key it lacks falls back to its
            // default. Once the stored set is deleted, another Activate without a new fetch
            // changes nothing.
            active = StoredValues(kFetchedKey);
            Preferences::SetString(kActiveKey, ToJson(*active));
            Preferences::DeleteKey(kFetchedKey);
        }
        AnswerLater(std::move(done));
    }

    FetchInfo Info() const override { return info; }

    std::optional<std::string> Find(std::string_view key) const override {
        // Loaded on first use; the member is mutable because Find is const.
        if (!active) active = StoredValues(kActiveKey);
        // The first layer that has the key wins. as_const gives the three pointers one type, since
        // the mutable member is not const here.
        for (const TextMap* values : {&overrides, &std::as_const(*active), &defaults}) {
            if (const auto found = values->find(key); found != values->end()) return found->second;
        }
        return std::nullopt;
    }

    void Override(std::string_view key, std::string_view text) override {
        overrides[std::string(key)] = text;
    }

    void ClearOverrides() override { overrides.clear(); }

private:
    using Done = std::function<void(FetchOutcome)>;

    // The order of the checks matters: a fresh cache answers even while throttled or offline, and
    // either of those states stops the fetch before a source is asked, the file included.
    void StartFetch(double cacheExpirySeconds, const Done& done) {
        const DateTime now = Clock::UtcNow();
        const DateTime last = DateTime::Parse(Preferences::GetString(kFetchTimeKey)).value_or(DateTime());
        // After a fetch at 12:00 with an expiry of 3600 seconds, 12:59 is served from the cache
        // and 13:00 is not. The first test turns down a stored time in the future, as after the
        // clock was set back.
        if (last <= now && now < last.AddSeconds(cacheExpirySeconds)) return Succeed(last, done);
        if (now < info.throttledEndTime) return Fail(FetchFailureReason::Throttled, "throttled", done);
        if (!IsNetworkReachable()) return Fail(FetchFailureReason::Error, "no network", done);

        if (const std::string url = GetSetting("remote_config_url"); !url.empty()) {
            HttpGet(url, [this, done](const HttpResponse& response) { OnResponse(response, done); });
        } else if (DataFileExists(kFileName)) {
            Accept(ReadDataFile(kFileName, kMaxFileBytes).value_or(""), done);
        } else {
            // Not cached, so that a file put there later counts from the next start.
            Succeed(now, done);
        }
    }

    void OnResponse(const HttpResponse& response, const Done& done) {
        if (response.Succeeded()) return Accept(response.body, done);
        const bool throttled = response.status == kTooManyRequests;
        // A 429 at 10:00 makes StartFetch refuse until 10:30 unless the cache is fresh. The end is
        // held in memory only, so a new run starts without it.
        if (throttled) info.throttledEndTime = Clock::UtcNow().AddMinutes(kThrottleMinutes);
        Fail(throttled ? FetchFailureReason::Throttled : FetchFailureReason::Error, response.error, done);
    }

    void Accept(const std::string& text, const Done& done) {
        const std::optional<TextMap> values = ParseTextMap(text);
        if (!values)
            return Fail(FetchFailureReason::Error, "not a flat JSON object of at most 256 KiB", done);
        // Nothing is stored until the text has parsed, so a bad reply leaves the earlier fetched
        // set and its time alone.
        Preferences::SetString(kFetchedKey, ToJson(*values));
        Preferences::SetString(kFetchTimeKey, Clock::UtcNow().ToString());
        Succeed(Clock::UtcNow(), done);
    }

    void Succeed(DateTime fetchTime, const Done& done) {
        // The whole struct is replaced, so the failure reason and the throttle end return to their
        // defaults.
        info = {.status = LastFetchStatus::Success, .fetchTime = fetchTime};
        done(FetchOutcome::Completed);
    }

    void Fail(FetchFailureReason reason, std::string_view why, const Done& done) {
        LogWarning("The remote values stay as they were: {}", why);
        // Fields are set one by one, so the last fetch time and a throttle end just noted by
        // OnResponse survive.
        info.status = LastFetchStatus::Failure;
        info.failureReason = reason;
        done(FetchOutcome::Failed);
    }

    TextMap defaults;
    TextMap overrides;
    mutable std::optional<TextMap> active;
    FetchInfo info;
};

} // namespace

RemoteConfigService& RemoteConfig() {
    static LocalRemoteConfig service;
    return service;
}

} // namespace platform
