#pragma once

#include <memory>

namespace engine {
class Json;
}

namespace game {

/// A tuning value that grows by `increasingValue` for each displayed level above 1, up to `maxValue`.
struct LevelStats {
    float value = 0;
    float increasingValue = 0;
    float maxValue = 0;

    /// Levels of 1 and below give `value`.
    float GetValue(int level) const;
    /// For the stage the player sees.
    float GetValue() const;
};

/// How the character mode gets harder with the displayed stage.
struct LevelDifficulty {
    LevelStats weaponSpawnTime;
    LevelStats aiSpeed;

    /// Seconds between weapons appearing.
    float WeaponSpawnTime() const { return weaponSpawnTime.GetValue(); }
    /// The speed of the figures the computer drives, in metres a second.
    float AISpeed() const { return aiSpeed.GetValue(); }

    /// Throws ContentError.
    static LevelDifficulty Parse(const engine::Json& json);
    /// Of tables/character_setup.json.
    static const LevelDifficulty& Default();
};

} // namespace game
