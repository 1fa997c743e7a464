#pragma once

#include "levels/recipe.h"
#include "levels/removal_order.h"

// Chooses the special screws of a level. Both steps answer false when the draw left no fitting screw.
namespace levels {

/// Chains, keys and tangles, which the removal order then has to respect.
bool TieScrews(LevelFile& level, const Cover& cover, const Recipe& recipe, platform::Random& random);

/// Bombs, ice and hatches, which count moves and so are fitted to the order.
bool AddCountingTraits(LevelFile& level, const Cover& cover, const Recipe& recipe,
                       const std::vector<Move>& order, platform::Random& random);

} // namespace levels
