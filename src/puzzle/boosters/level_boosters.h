#pragma once

#include "core/scene/singleton.h"

namespace game {

/// Which buttons the booster bar shows.
enum class BoosterSet { Main, Daily, Pins, None };

/// Lets a level bring other boosters than those of the game mode. Add one to the level's scene.
class LevelBoosters : public Singleton<LevelBoosters> {
public:
    explicit LevelBoosters(BoosterSet set) : set(set) {}

    /// The set of the level that is being played.
    static BoosterSet Current();

private:
    BoosterSet set;
};

} // namespace game
