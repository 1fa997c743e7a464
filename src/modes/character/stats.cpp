#include "modes/character/stats.h"

#include <algorithm>

#include "core/player/player_data_manager.h"
#include "core/util/saturate.h"
#include "engine/assets/json.h"

namespace game {
namespace {

struct StatInfo {
    Stats::Type type;
    const char* key;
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
    return static_cast<float>(GetStat(type)) * InfoOf(type).increasePerLevel;
}

void Stats::Upgrade(Type type) {
    int& level = this->*InfoOf(type).level;
    level = std::min(SaturatingAdd(level, 1), kMostLevel);
    Save();
}

void Stats::Save() const {
    PlayerDataManager::SetStats(*this);
}

Stats Stats::FromJson(const Json& json) {
    Stats stats;
    for (const StatInfo& info : kStats) {
        const int stored = json[info.key].IntOr(0);
        stats.*info.level = std::clamp(stored, 0, kMostLevel);
        if (stored != stats.*info.level)
            LogWarning("The stored {} level {} is out of bounds; it reads as {}", info.key, stored,
                       stats.*info.level);
    }
    return stats;
}

Json Stats::ToJson() const {
    Json json;
    for (const StatInfo& info : kStats) json.Set(info.key, this->*info.level);
    return json;
}

} // namespace game
