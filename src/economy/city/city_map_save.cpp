/*
 * Keeps each town's progress in the preferences under one key, its save name. The key's presence
 * marks the town as open, and text under it marks it as entered, that text being a JSON array of
 * the amounts paid, in plot order. The tutorial has a key of its own, shared by the towns.
 */
#include "economy/city/city_map_save.h"

#include <algorithm>

#include "core/save/saved_values.h"

namespace game {

bool CityMapSave::IsUnlocked(const CityBuilderMap& map, int index) {
    return index == 0 || Preferences::HasKey(map.saveName());
}

bool CityMapSave::Unlock(const CityBuilderMap& map) {
    // Leaving an existing key alone keeps the payments under it, and tells the caller that nothing
    // was newly opened.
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
    const std::string text = Preferences::GetString(key);
    if (text.empty()) return paid;
    const Json saved = GetSavedRecord(key);
    if (!saved.IsArray()) {
        // Text that is no JSON at all has been reported as it was read.
        if (Json::TryParse(text)) platform::WarnCorrected(key, Shown(saved), "nothing paid");
        return paid;
    }
    if (saved.Size() != std::ssize(paid)) {
        platform::WarnCorrected(key, fmt::format("{} values", saved.Size()),
                                fmt::format("one for each of the {} plots, a missing one 0", paid.size()));
    }
    // Three saved values for five plots leave the last two at 0; of seven, the last two are
    // ignored.
    for (size_t i = 0; i < paid.size() && i < static_cast<size_t>(saved.Size()); ++i) {
        paid[i] =
            SavedIntIn(saved[static_cast<int>(i)], fmt::format("{}[{}]", key, i), 0, 0, map.plots[i].cost);
    }
    return paid;
}

void CityMapSave::WritePaid(const CityBuilderMap& map, const std::vector<int>& paid) {
    // Even an empty array dumps as text, so a town once written counts as entered.
    Preferences::SetString(map.saveName(), Json::ArrayOf(paid).Dump(2));
}

bool CityMapSave::IsTutorialDone() {
    return Preferences::HasKey(kTutorialKey);
}

void CityMapSave::SetTutorialDone() {
    Preferences::SetInt(kTutorialKey, 1);
}

} // namespace game
