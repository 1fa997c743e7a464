/*
 * Converts the level record to and from JSON, and to one line of text. Reading and writing share
 * the same seven keys, so a key renamed on one side must be renamed on the other.
 */
#include "core/flow/data_level.h"

#include "engine/assets/json.h"

namespace game {

DataLevel DataLevel::FromJson(const Json& json) {
    // The fresh record supplies the fallbacks: a value that is absent keeps the struct's default,
    // such as -1 for levelCountToBonus.
    DataLevel record;
    record.level = json["level"].IntOr(record.level);
    // The type is stored as a number, so renumbering LevelType would change the meaning of records
    // already saved.
    record.levelType = LevelType{json["levelType"].IntOr(static_cast<int>(record.levelType))};
    record.levelCountToBonus = json["levelCountToBonus"].IntOr(record.levelCountToBonus);
    record.bonusStepInterstitialIndex =
        json["bonusStepInterstitialIndex"].IntOr(record.bonusStepInterstitialIndex);
    record.bonusLevelIndex = json["bonusLevelIndex"].IntOr(record.bonusLevelIndex);
    record.displayLevel = json["displayLevel"].IntOr(record.displayLevel);
    record.isKeyCollected = json["isKeyCollected"].BoolOr(record.isKeyCollected);
    return record;
}

Json DataLevel::ToJson() const {
    return Json::Object()
        .Set("level", level)
        .Set("levelType", static_cast<int>(levelType))
        .Set("levelCountToBonus", levelCountToBonus)
        .Set("bonusStepInterstitialIndex", bonusStepInterstitialIndex)
        .Set("bonusLevelIndex", bonusLevelIndex)
        .Set("displayLevel", displayLevel)
        .Set("isKeyCollected", isKeyCollected);
}

std::string DataLevel::ToString() const {
    return fmt::format(
        "level: {}, levelType: {}, levelCountToBonus: {}, bonusStepInterstitialIndex: {}, "
        "bonusLevelIndex: {}, displayLevel: {}, isKeyCollected: {}",
        level, EnumName(levelType), levelCountToBonus, bonusStepInterstitialIndex, bonusLevelIndex,
        displayLevel, isKeyCollected ? "True" : "False");
}

} // namespace game
