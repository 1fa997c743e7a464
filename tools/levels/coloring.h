#pragma once

#include "levels/cover.h"
#include "levels/recipe.h"

namespace levels {

/// Makes the blocks of a level that has its solution, and colours its screws so that the solution wins and
/// a careless player wins about as often as asked. Answers by how much that rate was missed, or nothing if
/// the solution cannot be made to win.
std::optional<float> ColorLevel(LevelFile& level, const Cover& cover, const Recipe& recipe,
                                platform::Random& random);

/// A miss that is good enough.
inline constexpr float kRateTolerance = 0.025f;

} // namespace levels
