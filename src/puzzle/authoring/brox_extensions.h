#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class BroxExtensions {
public:
    /// A random list of `parts`, repeats allowed, that adds up to `value`; empty when there is none. Sorts
    /// `parts`.
    static std::vector<int> Detached(int value, std::vector<int>& parts);
};

/// Marks a level with a creature in it.
class LevelIPMaker : public engine::Component {};

/// Marks any other level of the main puzzle.
class LevelNormalMaker : public engine::Component {};

} // namespace game
