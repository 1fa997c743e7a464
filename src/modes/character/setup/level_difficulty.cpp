/*
 * Reads two capped linear ramps from the difficulty table and evaluates them at the stage on
 * display. Default parses the table once and keeps it for the life of the program.
 */
#include "modes/character/setup/level_difficulty.h"

#include <algorithm>

#include "core/flow/stage_data.h"
#include "engine/assets/json.h"

namespace game {
namespace {

LevelStats ReadStats(const engine::Json& json) {
    json.AllowOnly({"value", "increasingValue", "maxValue"});
    LevelStats stats{json["value"].Float(), json["increasingValue"].Float(0), json["maxValue"].Float()};
    if (stats.maxValue < stats.value) json["maxValue"].Fail("must not be below value");
    return stats;
}

} // namespace

float LevelStats::GetValue(int level) const {
    // With value 2, increasingValue 0.5 and maxValue 3, level 2 gives 2.5 and level 4 reaches 3.5,
    // cut to 3. Only the upper end is capped.
    return std::min(value + increasingValue * static_cast<float>(std::max(level, 1) - 1), maxValue);
}

float LevelStats::GetValue() const {
    // The stored level record never moves past 1; the stage the player sees does.
    return GetValue(StageData::DisplayStage());
}

LevelDifficulty LevelDifficulty::Parse(const engine::Json& json) {
    json.AllowOnly({"weaponSpawnTime", "aiSpeed"});
    return {ReadStats(json["weaponSpawnTime"]), ReadStats(json["aiSpeed"])};
}

const LevelDifficulty& LevelDifficulty::Default() {
    static const LevelDifficulty difficulty =
        Parse(engine::Json::Load("tables/character_setup.json")["difficulty"]);
    return difficulty;
}

} // namespace game
