#pragma once

#include <string_view>

#include "puzzle/boosters/booster.h"

namespace game {

/// The stock of boosters. A new player has one of each kind of the main puzzle and of the daily challenge.
class SkillManager {
public:
    static int GetSkillTurn(Booster skill);
    /// Reports nothing to analytics.
    static void SetSkillTurn(Booster skill, int value);
    /// Changes the stock, never to below 0, and reports the change with its source.
    static void AddSkillTurn(Booster skill, int value, std::string_view analytic);
};

} // namespace game
