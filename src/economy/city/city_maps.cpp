/*
 * Tracks which map is current and opens the next one, keeping the unlocks in the preferences
 * alone.
 */
#include "economy/city/city_maps.h"

#include "core/save/saved_values.h"
#include "economy/city/city_map_save.h"

namespace game {

CityMaps::CityMaps(const std::vector<CityBuilderMap>& maps) : maps(maps) {
    // Stops at the first gap: keys for maps 0, 1 and 3 make map 1 current.
    for (int i = 0; i < static_cast<int>(maps.size()) && Preferences::HasKey(maps[i].saveName()); ++i)
        currentMapIndex = i;
}

CityMaps& CityMaps::Get() {
    static CityMaps instance(CityMapTable::Maps());
    return instance;
}

bool CityMaps::IsUnlocked(int index) const {
    return index >= 0 && index < static_cast<int>(maps.size()) && CityMapSave::IsUnlocked(maps[index], index);
}

bool CityMaps::Enter(int index, const CameraPose& gameCamera) {
    if (!IsUnlocked(index)) {
        LogWarning("City map {} is locked or does not exist", index);
        return false;
    }
    lastCam.RecordIfNone(gameCamera);
    currentMapIndex = index;
    return true;
}

std::optional<int> CityMaps::UnlockNextMap(int index) {
    const int next = index + 1;
    // Unlock comes last because it writes the key; the range tests before it also turn away a
    // negative index.
    if (next < 1 || next >= static_cast<int>(maps.size()) || !CityMapSave::Unlock(maps[next]))
        return std::nullopt;
    return next;
}

} // namespace game
