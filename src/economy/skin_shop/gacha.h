#pragma once

#include <vector>

#include "core/rewards/reward_records.h"

// The rules of the skin shop's draw. Each `chance` is from 0 to 1.
namespace game::gacha {

inline constexpr int kPrice = 1000; // gold

/// The kind of skin that a draw is for.
TypeEquipment Kind(float chance);

/// One of the `available` skins of that kind, or a currency with its amount in NumberCoinReplace.
RewardEndGame Outcome(TypeEquipment kind, const std::vector<int>& available, float chance);

/// Pays a currency, or unlocks a skin and puts it on.
void Grant(const RewardEndGame& outcome);

bool HasSkinsLeft();

} // namespace game::gacha
