#pragma once

#include <string>

#include "core/flow/game_enums.h"

namespace engine {
class Json;
}

namespace game {

/// The record of the level being played. What a load sets in it stays in memory.
struct DataLevel {
    /// The number of the level's file, which is not the number the player sees.
    int level = 1;
    LevelType levelType = LevelType::Tutorial;
    int levelCountToBonus = -1;
    int bonusStepInterstitialIndex = -1;
    int bonusLevelIndex = 0;
    int displayLevel = 1;
    bool isKeyCollected = false;

    static DataLevel FromJson(const Json& json);
    Json ToJson() const;
    /// For the log.
    std::string ToString() const;
};

} // namespace game
