#pragma once

#include <vector>

namespace game {

/// The prizes that a leaderboard shows, from tables/leaderboard_rewards.json.
struct DataRewardLeaderBoard {
    /// Gold by rank, the winner's first.
    std::vector<int> ListRewardGolds;
};

} // namespace game
