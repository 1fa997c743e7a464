/*
 * Reads the bonus packs for hard levels and picks the one due. The table is loaded on first use
 * and kept; TryGetReward copies a pack out of it, and Receive grants each of the gifts.
 */
#include "progression/level_reward/data_level_reward.h"

#include "core/config/constants.h"
#include "core/player/player_data_manager.h"
#include "engine/assets/json.h"
#include "progression/rewards/gift_grant.h"
#include "progression/rewards/gift_table.h"
#include "screens/road/level_kind.h"

namespace game {

void LevelReward::Receive() const {
    for (const DataElementGift& gift : listRewardPack) GrantPlainGift(gift, Constants::Level_Reward_Root);
}

const DataLevelReward& PlayerDataManager::dataLevelReward() {
    static const DataLevelReward table = DataLevelReward::Read(Json::Load("tables/level_rewards.json"));
    return table;
}

DataLevelReward DataLevelReward::Read(const Json& table) {
    DataLevelReward data;
    for (const InfoPackage& pack : ReadRewardPacks(table["loop"], {.kinds = kPlainGifts}))
        data.loopRewards.emplace_back(pack.listRewardPack);
    // TryGetReward takes a remainder by the number of packs, so an empty list must not get
    // through.
    if (data.loopRewards.empty()) table["loop"].Fail("expected at least one pack");
    return data;
}

bool DataLevelReward::IsHasReward(int level) const {
    return level >= 1 && IsHardLevel(level);
}

bool DataLevelReward::TryGetReward(int level, int rewardIndex, LevelReward& reward) const {
    const bool isDue = IsHasReward(level);
    // With three packs, index 4 gives pack 1, so an index saved under a longer table still works.
    // It must not be negative, as at() would throw.
    reward = isDue ? loopRewards.at(rewardIndex % maxLoopRewardAmount()) : LevelReward();
    return isDue;
}

} // namespace game
