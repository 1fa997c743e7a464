#pragma once

#include <string>
#include <string_view>

namespace game {

enum class GameMode;

/// Builds every analytics event of the game. One raised before the service is ready is dropped, though its
/// log line is still written. Level events read the rest of their parameters from `Statistic`.
class Analytics {
public:
    static void LogEventByName(const std::string& name);
    static void LogEventSelectContent(const std::string& contentId, const std::string& contentType = "button",
                                      const std::string& productId = "");

    // Levels.
    static void LogEventLevelStart(int level, const std::string& modePlay);
    static void LogEndGameWin(int level, float winRate, GameMode mode);
    static void LogFirstWin(int level, float winRate, GameMode mode);
    static void LogEndGameLose(int level, GameMode mode);
    static void LogQuitLevel(int level, GameMode mode);
    static void LogLoseStreak(int id, GameMode type);
    static void LogReplayWin(int level);
    static void LogReplayLose(int level);

    // Features and purchases.
    static void LogMilestoneBattlePass(int id, const std::string& type, int day);
    static void LogUnlockBattlePass(const std::string& typePass, int idMilestone, bool isEnd);
    static void LogFirstIAP();
    static void LogEventFirstPurchase(const std::string& productId);
    static void LogShowPiggyBank();

    // Currencies and boosters. `total` is the balance afterwards and `position` the source.
    static void LogEarnCurrency(double volume, double total, std::string_view position,
                                const std::string& currency);
    static void LogSpendCurrency(double volume, double total, std::string_view position,
                                 const std::string& currency);
    static constexpr auto LogEarnCurrencyBooster = LogEarnCurrency;
    static constexpr auto LogSpendCurrencyBooster = LogSpendCurrency;

    // Ads.
    static void LogEventShowAds(const std::string& location, const std::string& source,
                                const std::string& adPlatform, double value, const std::string& type);
    /// Only a log line.
    static void LogEventWatchVideo(const std::string& placement);

    static void SetUserProperty(const std::string& key, const std::string& value);
    static void SetLevelReach(const std::string& value) { SetUserProperty("level_reach", value); }
    static void SetPlayerSegmentation(const std::string& value) { SetUserProperty("user_segment", value); }
    static void SetDaysPlaying(const std::string& value) { SetUserProperty("days_playing", value); }
    static void SetInstallVersion(const std::string& value) { SetUserProperty("install_version", value); }
};

} // namespace game
