#pragma once

#include <optional>

#include "economy/city/camera_pose.h"
#include "economy/city/city_navigation.h"

namespace game {

class CityMaps;

/// The way into the city and out of it, for the whole run. Entering a map records the game camera's pose
/// once, makes the map current and loads its scene in the level's place; leaving puts the pose back and
/// loads the level again under the lobby. While a map is shown the lobby's camera is suspended, so that
/// neither its control nor its culling acts on the town (SuspendGameCamera).
class CityBuilderMapManager final : public CityNavigation {
public:
    static CityBuilderMapManager& Instance();

    /// Enters an open map; false, and nothing loads, for a locked one or one outside the list.
    bool LoadMap(int index) override;
    /// Leaves the city for the game, with the camera as it was before the first map was entered.
    void ReturnToMenu() override;
    /// Opens the map after the current one; returns it when it was locked. Nothing follows the last map.
    std::optional<int> UnlockNextMap();
    int currentMapIndex() const;
    CityMaps& maps() const;

    /// Called by the map scene while it exists: the game camera and its controller are switched off, and
    /// on again as they were.
    static void SuspendGameCamera(bool suspended);

private:
    static std::optional<CameraPose> GameCameraPose();
};

} // namespace game
