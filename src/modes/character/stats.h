#pragma once

#include "core/prelude.h"

namespace engine {
class Json;
}

namespace game {

/// How far the player has upgraded each of the character's five stats.
class Stats {
public:
    /// Any other value throws std::out_of_range.
    enum class Type { Speed, AtkSpeed, HP, Damage, Armor };

    /// No upgrade goes past it. A stored level below 0 or above it is spoiled, and reads as the nearer bound.
    static constexpr int kMostLevel = 100;

    int speed = 0;
    int atkSpeed = 0;
    int damage = 0;
    int hp = 0;
    int armor = 0;

    /// The stat's level.
    int GetStat(Type type) const;
    /// What that level adds to the stat.
    float GetValue(Type type) const;
    /// Raises the level by one and saves.
    void Upgrade(Type type);
    void Save() const;

    /// The record saved under `key`. A level out of bounds reads as the nearer bound, and one that is no
    /// whole number, or a record that is no object, as level 0, each with a warning.
    static Stats FromJson(const Json& json, std::string_view key);
    Json ToJson() const;
};

} // namespace game
