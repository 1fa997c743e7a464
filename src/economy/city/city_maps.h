#pragma once

#include <optional>
#include <vector>

#include "economy/city/camera_pose.h"
#include "economy/city/city_map_table.h"

namespace game {

/// The city builder's list of maps for the whole run: which is current, which are open, and the game camera's
/// pose to restore on leaving. The scene's map manager drives it and loads the scenes.
class CityMaps {
public:
    /// The current map is the last of the leading run of maps that have a key, or map 0.
    explicit CityMaps(const std::vector<CityBuilderMap>& maps);
    /// Over tables/city_maps.json, made on first use.
    static CityMaps& Get();

    const std::vector<CityBuilderMap>& maps;
    int currentMapIndex = 0;
    const CityBuilderMap& currentMap() const { return maps[currentMapIndex]; }

    /// Map 0 always, another once its key exists; none outside the list.
    bool IsUnlocked(int index) const;
    /// Entering a map: a locked one or one outside the list is refused and logged. The game camera's pose is
    /// recorded unless one already is, and the map becomes current.
    bool Enter(int index, const CameraPose& gameCamera);
    /// Leaving the city: the recorded pose for the game camera, after which none is recorded.
    std::optional<CameraPose> Leave() { return lastCam.Take(); }
    /// Opens the map after `index`. Returns it when it was locked, for the selector and the notice; nothing
    /// follows the last map.
    std::optional<int> UnlockNextMap(int index);

    CameraPoseRecord lastCam;
};

} // namespace game
