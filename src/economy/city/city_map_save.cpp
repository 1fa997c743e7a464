#include "economy/city/city_map_save.h"

#include <algorithm>

#include "core/save/saved_values.h"

namespace game {

bool CityMapSave::IsUnlocked(const CityBuilderMap& map, int index) {
    return index == 0 || Preferences::HasKey(map.saveName());
}

bool CityMapSave::Unlock(const CityBuilderMap& map) {
    if (Preferences::HasKey(map.saveName())) return false;
    Preferences::SetString(map.saveName(), "");
    return true;
}

bool CityMapSave::IsEntered(const CityBuilderMap& map) {
    return !Preferences::GetString(map.saveName()).empty();
}

std::vector<int> CityMapSave::ReadPaid(const CityBuilderMap& map) {
    const std::string key = map.saveName();
    std::vector<int> paid(map.plots.size(), 0);
    const Json saved = GetSavedRecord(key);
    if (saved.IsNull()) return paid;
    if (!saved.IsArray()) {
        LogWarning("The save {} is no list of gold paid; nothing counts as paid", key);
        return paid;
    }
    bool spoiled = false;
    for (size_t i = 0; i < paid.size() && i < static_cast<size_t>(saved.Size()); ++i) {
        const Json value = saved[static_cast<int>(i)];
        spoiled |= !value.IsInteger();
        paid[i] = static_cast<int>(std::clamp<int64_t>(value.Int64Or(0), 0, map.plots[i].cost));
    }
    if (spoiled) LogWarning("The save {} holds values that are not whole numbers; they count as 0", key);
    return paid;
}

void CityMapSave::WritePaid(const CityBuilderMap& map, const std::vector<int>& paid) {
    Preferences::SetString(map.saveName(), Json::ArrayOf(paid).Dump(2));
}

bool CityMapSave::IsTutorialDone() {
    return Preferences::HasKey(kTutorialKey);
}

void CityMapSave::SetTutorialDone() {
    Preferences::SetInt(kTutorialKey, 1);
}

} // namespace game
