#pragma once

#include <optional>

#include "levels/cover.h"

namespace levels {

/// One tap of a solution, with what is known of the board just before it.
struct Move {
    int screw = 0;
    /// Uncovered whatever the physics does and however fast the player is.
    Screws surelyUncovered;
    /// Not under a fixed plate.
    Screws possiblyUncovered;
};

/// A random order of taps that respects cover, chains, keys and tangles, and does not depend on how plates
/// swing, fall or land. Empty if the draw led to a dead end.
std::optional<std::vector<Move>> DrawRemovalOrder(const LevelFile& level, const Cover& cover,
                                                  platform::Random& random);

} // namespace levels
