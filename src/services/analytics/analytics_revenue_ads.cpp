/*
 * Reports paid ad impressions by three routes: analytics events, an attribution report and a form
 * post to a configured address. `SendEvent` covers the first two at once, while the threshold
 * event and the server post are entry points of their own. The threshold route keeps a running sum
 * and a start time for each ad format in the preferences, so its result depends on earlier calls.
 * `Init` has to run before `SendEventServer` for the post to carry its two ids.
 */
#include "services/analytics/analytics_revenue_ads.h"

#include "core/config/kestal_remote_config.h"
#include "platform/services/http.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "services/analytics/analytics.h"
#include "services/analytics/send_event.h"
#include "services/startup/kestal_config.h"

namespace game {
namespace {

using platform::Preferences;

constexpr const char* kCurrency = "USD";

// A missing setting is reported as "local", so the events carry a non-empty platform name.
std::string AdPlatform() {
    const std::string name = platform::GetSetting("ad_platform");
    return name.empty() ? "local" : name;
}

// The value is passed apart from the impression because the threshold event reports a gathered
// sum, not the revenue of this one impression.
platform::EventParams ImpressionParams(const ImpressionData& data, double value) {
    return {{"ad_platform", AdPlatform()},
            {"ad_source", data.NetworkName},
            {"ad_unit_name", data.AdUnitIdentifier},
            {"currency", kCurrency},
            {"value", value},
            {"placement", data.Placement},
            {"country_code", data.CountryCode},
            {"ad_format", data.AdFormat}};
}

} // namespace

void AnalyticsRevenueAds::SendEvent(const ImpressionData& data) {
    SendEventRealtime(data);
    SendEventRevenueAttribution(data);
}

void AnalyticsRevenueAds::SendEventRealtime(const ImpressionData& data) {
    const platform::EventParams params = ImpressionParams(data, data.Revenue);
    SendIfReady("ad_impression_kestal", params);
    SendIfReady("ad_impression", params);
    Analytics::LogEventShowAds(data.Placement, data.NetworkName, AdPlatform(), data.Revenue, data.AdFormat);
}

void AnalyticsRevenueAds::SendEventRevenueAttribution(const ImpressionData& data) {
    // The attribution extras have key names of their own: "country" and "ad_unit" here, against
    // "country_code" and "ad_unit_name" in the analytics events.
    const platform::EventParams extras = {{"country", data.CountryCode},
                                          {"ad_unit", data.AdUnitIdentifier},
                                          {"ad_type", data.AdFormat},
                                          {"placement", data.Placement}};
    platform::Attribution().ReportAdRevenue(
        {data.NetworkName, platform::AdSource::Mediated, data.Revenue, kCurrency, extras});
}

void AnalyticsRevenueAds::SendEventRevenueAOA(double value) {
    // There is no impression behind this value, so the report goes without extras and is marked as
    // direct instead of mediated.
    platform::Attribution().ReportAdRevenue({"appopenads", platform::AdSource::Direct, value, kCurrency});
}

void AnalyticsRevenueAds::SendEventThreshold(const ImpressionData& data, AdFormat type) {
    // With 0.4 in the cache and the default minimum of 1.0, an impression of 0.7 makes 1.1 and is
    // sent as one event of that value. An impression of 0.3 makes 0.7, which goes back to the
    // cache unless the day limit has been reached.
    const double gathered = GetRevenueCache(type) + data.Revenue;
    const int maxDays = KestalRemoteConfig::GetIntConfig("config_max_day_send_revenue", 1);
    const float minimum = KestalRemoteConfig::GetFloatConfig("min_value_revenue", 1.0f);
    if (CheckConditionDay(GetTimeLogin(type), maxDays) || gathered >= minimum) {
        SendIfReady("ad_impression_threshold", ImpressionParams(data, gathered));
        // The sum and the time are reset together, so the next event counts neither money nor days
        // that this one has covered.
        SetRevenueCache(type, 0);
        SetTimeLogin(type, Clock::Now().ToString());
    } else {
        SetRevenueCache(type, static_cast<float>(gathered));
    }
}

bool AnalyticsRevenueAds::CheckConditionDay(const std::string& stringTimeCheck, int maxDays) {
    if (stringTimeCheck.empty()) return false;
    const auto time = DateTime::Parse(stringTimeCheck);
    // Counting from midnight makes the limit follow calendar days. A time stored on Monday at
    // 23:00 is 25 hours old on Tuesday at 01:00, so a limit of one day is already met. Treating an
    // unreadable time as due lets the send replace it with a fresh one.
    return !time || (Clock::Now() - time->Date()).TotalDays() >= maxDays;
}

float AnalyticsRevenueAds::GetRevenueCache(AdFormat type) {
    // The enumerator's name is part of the saved key, so renaming one would leave its stored sum
    // behind.
    return Preferences::GetFloat("revenueAd" + EnumName(type));
}

void AnalyticsRevenueAds::SetRevenueCache(AdFormat type, float revenue) {
    Preferences::SetFloat("revenueAd" + EnumName(type), revenue);
}

std::string AnalyticsRevenueAds::GetTimeLogin(AdFormat type) {
    // Before a time has been stored the current one stands in, which is less than one day after
    // its own midnight.
    return Preferences::GetString("time_login_check_rev" + EnumName(type), Clock::Now().ToString());
}

void AnalyticsRevenueAds::SetTimeLogin(AdFormat type, const std::string& time) {
    Preferences::SetString("time_login_check_rev" + EnumName(type), time);
}

void AnalyticsRevenueAds::SendEventServer(const ImpressionData& data, AdFormat) {
    const std::string url = platform::GetSetting("revenue_url");
    if (url.empty()) return;
    const platform::FormFields fields = {{"platform", "0"},
                                         {"packagename", KestalConfig::PackageName()},
                                         {"ad_platform", AdPlatform()},
                                         {"ad_source", data.NetworkName},
                                         {"ad_unit_name", data.AdUnitIdentifier},
                                         {"ad_format", data.AdFormat},
                                         {"currency", kCurrency},
                                         {"value", fmt::to_string(data.Revenue)},
                                         {"attribution_id", AttributionId},
                                         {"analytics_instance_id", AnalyticsInstanceId}};
    // The outcome is only logged; the impression is not kept for another attempt.
    platform::HttpPostForm(url, fields, [](const platform::HttpResponse& response) {
        if (response.Succeeded()) {
            LogInfo("SendAnalystic Done");
        } else {
            LogWarning("SendAnalystic ex {}", response.error);
        }
    });
}

void AnalyticsRevenueAds::Init() {
    AttributionId = platform::Attribution().DeviceId();
    // The callback writes to a static member, so no object has to outlive the request. A post made
    // before the answer arrives carries an empty instance id.
    GetAnalyticsInstanceId([](const std::string& id) { AnalyticsInstanceId = id; });
}

void AnalyticsRevenueAds::GetAnalyticsInstanceId(std::function<void(const std::string&)> done) {
    platform::AnalyticsBackend().RequestInstanceId(std::move(done));
}

} // namespace game
