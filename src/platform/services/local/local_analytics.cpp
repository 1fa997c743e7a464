// The local analytics and attribution services write JSON lines to the data folder and send nothing.

#include <fmt/format.h>

#include <cstdio>

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/services/analytics.h"
#include "platform/services/consent.h"
#include "platform/services/service_pump.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"
#include "platform/text_map.h"

namespace platform {
namespace {

/// A full journal becomes the old one, so the two files never hold more than twice this.
constexpr long kMaxJournalBytes = 512 * 1024;

void Record(const ServiceEvent& event, std::string_view extraMembers = {}) {
    ReportServiceEvent(event);
    if (DataFolder().empty() || Consent().Status() != ConsentStatus::Given) return;
    const std::string path = DataPath(event.service + ".jsonl");
    std::FILE* file = std::fopen(path.c_str(), "ae");
    // An unwritable folder is reported by the save; a statistic is not worth a second complaint.
    if (!file) return;
    const std::string line =
        fmt::format(R"({{"time":"{}Z",{}"name":{},"params":{}}})"
                    "\n",
                    Clock::UtcNow().ToIso(), extraMembers, QuoteJson(event.name), ToJson(event.params));
    std::fputs(line.c_str(), file);
    const bool full = std::ftell(file) >= kMaxJournalBytes;
    std::fclose(file);
    if (full) std::rename(path.c_str(), DataPath(event.service + ".old.jsonl").c_str());
}

/// Made once for each data folder; it says nothing of the machine.
std::string InstallationId() {
    constexpr std::string_view kKey = "platform.installation";
    if (!Preferences::HasKey(kKey)) {
        // From a copy, so that a first run draws the same game numbers as a later one.
        Random random = Random::Shared();
        Preferences::SetString(kKey, fmt::format("{:016x}", random.Next()));
    }
    return Preferences::GetString(kKey);
}

class LocalAnalytics final : public AnalyticsService {
public:
    void CheckDependencies(std::function<void(bool)> done) override {
        AnswerLater([done] { done(true); });
    }

    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetSessionTimeout(double seconds) override { timeoutSeconds = seconds; }

    void LogEvent(const std::string& name, const EventParams& params) override {
        if (!collecting) return;
        const DateTime now = Clock::UtcNow();
        if (now > lastEvent.AddSeconds(timeoutSeconds)) visitStart = now;
        lastEvent = now;
        Record({"analytics", name, params}, fmt::format(R"("visit":{},)", visitStart.UnixSeconds()));
    }

    void SetUserProperty(const std::string& key, const std::string& value) override {
        LogEvent("user_property", {{key, value}});
    }

    void RequestInstanceId(std::function<void(const std::string&)> done) override {
        AnswerLater([done] { done(InstallationId()); });
    }

private:
    bool collecting = false;
    double timeoutSeconds = 0;
    DateTime visitStart;
    DateTime lastEvent;
};

class LocalAttribution final : public AttributionService {
public:
    void Start(const std::string&) override { SendEvent("launch", {}); }
    std::string DeviceId() override { return InstallationId(); }

    void SendEvent(const std::string& name, const EventParams& values) override {
        Record({"attribution", name, values});
    }

    void ReportAdRevenue(const AdRevenue& revenue) override {
        EventParams values = {{"network", revenue.network},
                              {"mediation", revenue.source == AdSource::Mediated ? "mediated" : "direct"},
                              {"revenue", revenue.amount},
                              {"currency", revenue.currency}};
        values.insert(values.end(), revenue.extras.begin(), revenue.extras.end());
        SendEvent("ad_revenue", values);
    }
};

} // namespace

AnalyticsService& AnalyticsBackend() {
    static LocalAnalytics service;
    return service;
}

AttributionService& Attribution() {
    static LocalAttribution service;
    return service;
}

} // namespace platform
