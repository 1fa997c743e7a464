/*
 * Checks the prize table as it is read, at the first request, keeps it for the rest of the run,
 * and answers from it how much gold a rank earns.
 */
#include "economy/rankings/data_reward_leader_board.h"

#include "core/config/constants.h"
#include "core/player/player_data_manager.h"
#include "engine/assets/json.h"

namespace game {

DataRewardLeaderBoard DataRewardLeaderBoard::Parse(const Json& file) {
    file.AllowOnly({"ListRewardGolds"});
    DataRewardLeaderBoard data;
    const Json golds = file["ListRewardGolds"];
    for (const Json& gold : golds.Items()) {
        // A lost round pays at most a campaign level's win, and any won round must pay more.
        if (gold.Int() <= Constants::GOLD_WIN)
            gold.Fail(fmt::format("must pay more than a level won ({} gold)", Constants::GOLD_WIN));
        // Ties pass: 300, 200, 200 is accepted, while 300, 200, 250 fails at 250.
        if (!data.ListRewardGolds.empty() && gold.Int() > data.ListRewardGolds.back())
            gold.Fail("pays more than the place above it");
        data.ListRewardGolds.push_back(gold.Int());
    }
    if (data.ListRewardGolds.empty()) golds.Fail("names no prize");
    return data;
}

int DataRewardLeaderBoard::GoldOf(int rank) const {
    // With nine prizes, rank 9 reads index 8, and ranks 0 and 10 give 0.
    return rank >= 1 && rank <= std::ssize(ListRewardGolds) ? ListRewardGolds[rank - 1] : 0;
}

const DataRewardLeaderBoard& PlayerDataManager::DataRewardLeaderBoard() {
    static const game::DataRewardLeaderBoard data =
        game::DataRewardLeaderBoard::Parse(Json::Load(game::DataRewardLeaderBoard::kFile));
    return data;
}

} // namespace game
