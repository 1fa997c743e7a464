#pragma once

#include "core/rewards/reward_records.h"

namespace game {

/// One bonus for a hard level.
struct LevelReward : InfoPackage {
    LevelReward() = default;
    explicit LevelReward(std::vector<DataElementGift> gifts) { listRewardPack = std::move(gifts); }

    /// Grants its gifts.
    void Receive() const;
};

/// The bonuses that hard levels pay, round and round: tables/level_rewards.json.
struct DataLevelReward {
    /// Never empty.
    std::vector<LevelReward> loopRewards;

    int maxLoopRewardAmount() const { return static_cast<int>(loopRewards.size()); }
    bool IsHasReward(int level) const;
    /// False, with an empty pack, for a level that pays none. The index wraps round.
    bool TryGetReward(int level, int rewardIndex, LevelReward& reward) const;

    static DataLevelReward Read(const Json& table);
};

} // namespace game
