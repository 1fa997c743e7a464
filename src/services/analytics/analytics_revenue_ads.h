#pragma once

#include <functional>
#include <string>

#include "platform/enum_names.h"

namespace game {

/// One paid ad impression.
struct ImpressionData {
    std::string CountryCode;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    /// In US dollars.
    double Revenue = 0;
    std::string AdFormat;
};

NAMED_ENUM(AdFormat, interstitial, video_rewarded, banner);

/// Reports the revenue of ad impressions to the analytics and attribution services.
class AnalyticsRevenueAds {
public:
    /// Both of the next two.
    static void SendEvent(const ImpressionData& data);
    static void SendEventRealtime(const ImpressionData& data);
    static void SendEventRevenueAttribution(const ImpressionData& data);

    static void SendEventRevenueAOA(double value);
    static void SendRevAOA(double rev) { SendEventRevenueAOA(rev); }

    /// Gathers small revenues, and sends their sum when it is large enough or old enough.
    static void SendEventThreshold(const ImpressionData& data, AdFormat type);
    /// Whether `maxDays` have passed since the date's midnight. An unreadable date is due; an empty one is
    /// not.
    static bool CheckConditionDay(const std::string& stringTimeCheck, int maxDays);
    static float GetRevenueCache(AdFormat type);
    static void SetRevenueCache(AdFormat type, float revenue);
    static std::string GetTimeLogin(AdFormat type);
    static void SetTimeLogin(AdFormat type, const std::string& time);

    /// Posts the impression to the setting "revenue_url"; without that setting nothing is sent.
    static void SendEventServer(const ImpressionData& data, AdFormat type);
    /// Fills the two ids that the post carries, the second in a later frame.
    static void Init();
    static void GetAnalyticsInstanceId(std::function<void(const std::string&)> done);

    static inline std::string AttributionId;
    static inline std::string AnalyticsInstanceId;
};

} // namespace game
