#pragma once

#include <vector>

namespace engine {
class Json;
}

namespace game {

/// The prizes that a leaderboard pays by place, from tables/leaderboard_rewards.json:
///
///     {"ListRewardGolds": [300, 200, 150, 100, 80, 60, 50, 40, 30]}
class DataRewardLeaderBoard {
public:
    static constexpr const char* kFile = "tables/leaderboard_rewards.json";

    /// Gold by rank, the winner's first: entry r - 1 belongs to rank r. Never empty, every prize above
    /// what a campaign level won pays (`Constants::GOLD_WIN`), and no place pays more than the one above it.
    std::vector<int> ListRewardGolds;

    /// Throws ContentError.
    static DataRewardLeaderBoard Parse(const engine::Json& file);
    /// The gold of a rank from 1; 0 for a rank outside the list.
    int GoldOf(int rank) const;
};

} // namespace game
