#pragma once

#include <array>

#include "puzzle/boosters/booster.h"

namespace game {

/// The main puzzle's boosters, in the order that they unlock and stand on the bar.
inline constexpr std::array kMainBoosters{Booster::AddHole_Brox, Booster::BreakOff_Brox,
                                          Booster::AddBlock_Brox};

/// The displayed level from which it can be used.
int UnlockLevelOf(Booster booster);
bool IsUnlocked(Booster booster);

/// Whether it is one of those that the pin levels' hints teach.
bool IsTaughtByHints(Booster booster);

/// Takes one from the stock and announces its use, on which BoosterController performs it.
void SpendBooster(Booster booster);

} // namespace game
