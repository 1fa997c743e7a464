#pragma once

#include <string>
#include <vector>

#include "engine/assets/json.h"

namespace game {

/// One building plot of a map, from tables/city_maps.json. Its place in the map's list is its place in the
/// save.
struct CityPlotData {
    /// Unique in its map; the map's scene finds the plot's building by it.
    std::string name;
    /// Gold, at least 1.
    int cost = 0;
    /// Seconds that paying the remainder of a run takes, unless the least rate is faster.
    float buildTime = 2;
};

/// One town of the city builder. The list's order is the order in which the maps are unlocked.
struct CityBuilderMap {
    /// Shown on the cards and the info panel.
    std::string name;
    /// The picture of the map for the selector and the unlock notice.
    std::string icon;
    /// The key of the map's scene.
    std::string scene;
    std::vector<CityPlotData> plots;

    /// The preference key of the map: its name without the spaces, then "Save". Other whitespace stays.
    std::string saveName() const;
    /// Gold.
    int TotalCost() const;
};

/// The maps of tables/city_maps.json, read and checked once.
class CityMapTable {
public:
    static constexpr const char* kFile = "tables/city_maps.json";

    static const std::vector<CityBuilderMap>& Maps();
    /// Throws ContentError, naming the place: unknown members, no maps, a map without plots, two plots of
    /// a map with one name, a cost below 1, a build time not above 0, or two maps with one save key.
    static std::vector<CityBuilderMap> Read(const engine::Json& table);
};

} // namespace game
