#pragma once

#include <string>
#include <vector>

#include "engine/assets/json.h"
#include "engine/math/math.h"

namespace game {

struct CityBuilderMap;

/// A path of the town, from one point of the ground to another. Metres.
struct CityStreet {
    engine::Vec2 from{0}, to{0};
    float width = 2;
};

/// Where a plot of the map stands, and the finished building's model.
struct CityPlotPlace {
    std::string name;
    /// x and z, metres; a turn about y, degrees.
    engine::Vec2 at{0};
    float turn = 0;
    std::string model;
};

/// Copies of one model about the town: x, z and a turn about y in degrees each.
struct CityProps {
    std::string model;
    std::vector<engine::Vec3> places;
};

/// One town's look and ground, from content/city/NAME.json where NAME is the map's scene key: an island
/// of grass on a slab, its paths, the plots' places, the scenery, the people's waypoints and the camera.
struct CityTownLayout {
    /// Width along x and depth along z of the island, which is rounded, metres.
    engine::Vec2 groundSize{20};
    engine::Color grass{}, lip{};
    /// Water round the island, if its size is not 0.
    engine::Vec2 waterSize{0};
    std::vector<CityStreet> streets;
    /// In the map's order of plots.
    std::vector<CityPlotPlace> plots;
    std::vector<CityProps> scenery;
    std::vector<engine::Vec3> waypoints;
    /// The camera's default place, how far it looks down (degrees), and the area it may pan over.
    engine::Vec3 cameraAt{0};
    float cameraPitch = 50;
    engine::Vec2 cameraArea{10};

    /// Throws ContentError, naming the place: unknown members, a plot of the map without a place or a
    /// place for no plot, places off the ground, a model key left empty, fewer than two waypoints, a
    /// pitch outside 30..80 degrees.
    static CityTownLayout Read(const engine::Json& json, const CityBuilderMap& map);
    /// content/<scene key>.json, read and checked for each entry.
    static CityTownLayout Load(const CityBuilderMap& map);
};

} // namespace game
