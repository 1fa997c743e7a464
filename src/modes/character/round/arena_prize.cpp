/*
 * Keeps one debt in the preferences: beginning a round sets it, and paying a place clears it, so a
 * second payment for the same round returns 0.
 */
#include "modes/character/round/arena_prize.h"

#include <algorithm>

#include "core/config/constants.h"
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
    // Set rather than added to: a round left unpaid before this one is forgotten, and at most one
    // prize is owed.
    platform::Preferences::SetInt(kOwedKey, 1);
    return round;
}

int ArenaPrize::CurrentRound() {
    return std::max(platform::Preferences::GetInt(kRoundKey), 0);
}

bool ArenaPrize::IsPaid() {
    return platform::Preferences::GetInt(kOwedKey) == 0;
}

int ArenaPrize::PrizeOf(bool won, int rank) {
    const int gold = PlayerDataManager::DataRewardLeaderBoard().GoldOf(rank);
    // A place worth 500 gold comes to 50 after a loss, or to `GOLD_WIN` where that is less.
    return won ? gold : std::min(gold / kLossShare, Constants::GOLD_WIN);
}

int ArenaPrize::PayPlace(bool won, int rank) {
    if (IsPaid()) return 0;
    const int gold = PrizeOf(won, rank);
    // Both in this frame, so that no save holds one without the other.
    platform::Preferences::SetInt(kOwedKey, 0);
    // A prize of 0 still clears the debt above, but adds no gold.
    if (gold > 0) Profile::AddGold(gold, "arena_leaderboard");
    LogInfo("<color=cyan>ARENA: place {} of round {}, {}, paid {} gold</color>", rank, CurrentRound(),
            won ? "won" : "lost", gold);
    return gold;
}

} // namespace game
