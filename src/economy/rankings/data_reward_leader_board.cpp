#include "economy/rankings/data_reward_leader_board.h"

#include "core/player/player_data_manager.h"
#include "engine/assets/json.h"

namespace game {

const DataRewardLeaderBoard& PlayerDataManager::DataRewardLeaderBoard() {
    static const game::DataRewardLeaderBoard data{Json::Load("tables/leaderboard_rewards.json").Ints()};
    return data;
}

} // namespace game
