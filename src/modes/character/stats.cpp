/*
 * Keeps five upgrade levels and turns them into bonuses, driven by one table that ties each type
 * to its json key, its field and its step per level. Lookup, loading and writing all go through
 * that table, so a new stat needs a row there. Upgrade changes a level and passes the whole record
 * to the player data.
 */
#include "modes/character/stats.h"

#include <algorithm>

#include "core/player/player_data_manager.h"
#include "core/save/saved_values.h"
#include "core/util/saturate.h"
#include "engine/assets/json.h"

namespace game {
namespace {

struct StatInfo {
    Stats::Type type;
    const char* key;
    // A pointer to the member, so one row can read and write its level in any Stats object.
    int Stats::*level;
    float increasePerLevel;
};

// In the order in which they are stored.
constexpr StatInfo kStats[] = {
    {Stats::Type::Speed, "speed", &Stats::speed, 0.075f},
    {Stats::Type::AtkSpeed, "atkSpeed", &Stats::atkSpeed, 0.0025f},
    {Stats::Type::Damage, "damage", &Stats::damage, 0.06f},
    {Stats::Type::HP, "hp", &Stats::hp, 1},
    {Stats::Type::Armor, "armor", &Stats::armor, 0.03f},
};

const StatInfo& InfoOf(Stats::Type type) {
    for (const StatInfo& info : kStats) {
        if (info.type == type) return info;
    }
    throw std::out_of_range("type");
}

} // namespace

int Stats::GetStat(Type type) const {
    return this->*InfoOf(type).level;
}

float Stats::GetValue(Type type) const {
    // Damage at level 10 gives 10 * 0.06 = 0.6; level 0 adds nothing.
    return static_cast<float>(GetStat(type)) * InfoOf(type).increasePerLevel;
}

void Stats::Upgrade(Type type) {
    int& level = this->*InfoOf(type).level;
    // At level 100 the level stays put, yet the record is still saved.
    level = std::min(SaturatingAdd(level, 1), kMostLevel);
    Save();
}

void Stats::Save() const {
    PlayerDataManager::SetStats(*this);
}

Stats Stats::FromJson(const Json& json, std::string_view key) {
    Stats stats;
    // A null record passes without a warning, unlike other values that are not objects.
    if (!json.IsNull() && !json.IsObject()) {
        platform::WarnCorrected(key, Shown(json), "level 0 in every stat");
        return stats;
    }
    for (const StatInfo& info : kStats) {
        // A stat that the save is older than starts at level 0.
        if (json.Has(info.key))
            stats.*info.level =
                SavedIntIn(json[info.key], fmt::format("{}.{}", key, info.key), 0, 0, kMostLevel);
    }
    return stats;
}

Json Stats::ToJson() const {
    Json json;
    for (const StatInfo& info : kStats) json.Set(info.key, this->*info.level);
    return json;
}

} // namespace game
