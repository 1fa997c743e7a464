#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/rewards/reward_records.h"
#include "engine/assets/sprite.h"

namespace game {

/// The streak's ladder (tables/win_streak.json).
struct DataWinStreakReward {
    static constexpr int kMaxGifts = 3;

    static DataWinStreakReward Read(const Json& table);

    /// Null for a length that pays nothing.
    const InfoPackage* TryGetStreakReaward(int streak) const;

    /// By streak length. A pack's name is that of its chest in art/chests.
    std::map<int, InfoPackage> streakRewards;
    /// By pack name for the closed chest, and with " open" after it for the opened one.
    std::map<std::string, Sprite> chestSprite;
    int maxStreak = 0;
};

/// The packs of the hard-level popup's streak section (tables/win_streak.json).
struct WinStreakRewardData {
    static constexpr int kSteps = 3;
    static constexpr int kSales = 2;
    static constexpr int kMaxGifts = 3;

    static const WinStreakRewardData& Get();
    static WinStreakRewardData Read(const Json& table);

    /// The reward of the highest step that the streak reaches; null for a streak of 0.
    const InfoPackage* RewardFor(int streak) const;

    std::vector<InfoPackage> Rewards;
    std::vector<InfoPackage> Sales;
};

} // namespace game
