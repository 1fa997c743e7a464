#pragma once

#include <string>

namespace game {

/// How often a promoted game was shown under its present link.
struct BlacklistData {
    std::string url;
    int impressions = 0;
};

/// For promoting other games, each known by its store identifier.
class AdHelper {
public:
    static constexpr int MAX_IMPRESSIONS = 3;
    // Where a back end would take the reports.
    static constexpr const char* kLogShowPath = "ads/show/";
    static constexpr const char* kLogClickPath = "ads/click/";
    static constexpr const char* kLogClosePath = "ads/close/";

    static bool CheckInstall(const std::string& bundleId);
    /// Starts the game, or else opens `urlStore`: a web address or a store identifier.
    static void OpenGame(const std::string& bundleId, const std::string& urlStore);

    static bool IsReceivedReward(const std::string& bundleId);
    static void AddNewBundleReceivedReward(const std::string& bundleId);

    /// Whether the promotion was shown often enough.
    static bool IsInBlacklist(const std::string& bundleId, const std::string& url);
    static void AddToListAdImpressions(const std::string& bundleId, const std::string& url);

    // Promotions are reported to nobody.
    static void SendLogClickAd(const std::string& /*getId*/, bool /*isReceivedReward*/) {}
    static void SendLogCloseAd(const std::string& /*groupId*/) {}
    static void SendLogShowAd(const std::string& /*getId*/, const std::string& /*groupId*/) {}
};

} // namespace game
