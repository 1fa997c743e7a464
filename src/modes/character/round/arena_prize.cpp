#include "modes/character/round/arena_prize.h"

#include <algorithm>

#include "core/player/player_data_manager.h"
#include "core/prelude.h"
#include "core/util/saturate.h"
#include "core/wallet/profile.h"
#include "economy/rankings/data_reward_leader_board.h"
#include "platform/storage/preferences.h"

namespace game {

int ArenaPrize::BeginRound() {
    const int round = SaturatingAdd(CurrentRound(), 1);
    platform::Preferences::SetInt(kRoundKey, round);
    return round;
}

int ArenaPrize::CurrentRound() {
    return std::max(platform::Preferences::GetInt(kRoundKey), 0);
}

bool ArenaPrize::IsPaid() {
    // Equal, not at least: a mark from a save gone wrong must not keep every later round unpaid.
    return platform::Preferences::GetInt(kPaidKey) == CurrentRound();
}

int ArenaPrize::PayPlace(int rank) {
    if (IsPaid()) return 0;
    const int gold = PlayerDataManager::DataRewardLeaderBoard().GoldOf(rank);
    // Both in this frame, so that no save holds one without the other.
    platform::Preferences::SetInt(kPaidKey, CurrentRound());
    if (gold > 0) Profile::AddGold(gold, "arena_leaderboard");
    LogInfo("<color=cyan>ARENA: place {} of round {} paid {} gold</color>", rank, CurrentRound(), gold);
    return gold;
}

} // namespace game
