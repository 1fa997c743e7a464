#pragma once

#include <string>
#include <vector>

#include "economy/city/city_footprint.h"
#include "engine/assets/json.h"
#include "engine/math/math.h"
#include "platform/random.h"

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
    /// The construction site and the finished building together.
    CityFootprint footprint;
};

/// Copies of one kind of scenery about the town: x, z and a turn about y in degrees each.
struct CityProps {
    /// One of them shows at each place, picked anew at every visit.
    std::vector<std::string> models;
    std::vector<engine::Vec3> places;
    /// Tints of the whole model, one picked at each place and visit; none keeps the model's own colours.
    std::vector<engine::Color> colors;
    /// Boats, jetties and rocks off the shore stand in the water, clear of the island; the rest stands on it.
    bool inWater = false;
    /// Turned to the camera's heading, 0 degrees, once the town is shown; its places take no turn.
    bool faceCamera = false;
    /// In the model's axes, of every variant: what its footprint covers, and its height in metres.
    engine::Vec2 low{0}, high{0};
    float height = 0;

    CityFootprint FootprintAt(engine::Vec3 place) const;
};

/// One town's look and ground, from content/city/NAME.json where NAME is the map's scene key: an island
/// of grass on a slab, its paths, the plots' places, the scenery, the people's waypoints and the camera.
struct CityTownLayout {
    /// Metres from the island's rim to the edge of the floor that people walk on.
    static constexpr float kFloorInset = 0.3f;
    /// Corners of the floor's outline.
    static constexpr int kFloorSides = 48;
    /// Metres: scenery lower than this does not stand in people's way.
    static constexpr float kKerbHeight = 0.3f;

    /// Width along x and depth along z of the island, which is an ellipse, metres.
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

    /// The floor that the navigation mesh is made of, x and z about the island's middle.
    std::vector<engine::Vec2> FloorOutline() const;
    /// What the navigation mesh keeps people out of: the plots, and the scenery on the island that stands
    /// taller than a kerb.
    std::vector<CityFootprint> Obstacles() const;
    /// Whether the navigation mesh holds the point: on the floor, the agents' radius from its rim and from
    /// every obstacle.
    bool Walkable(engine::Vec2 point) const;
    /// Up to `count` places, on the ground, where the town's people stand as it opens: at waypoints and on
    /// the paths or a metre beside them, each walkable and as far from the others as may be, so that they
    /// start spread over the town rather than in a row or in one another. A new pick at each call.
    std::vector<engine::Vec3> StandingPlaces(int count, platform::Random& random) const;

    /// Throws ContentError, naming the file and the place: unknown members, a plot of the map without a
    /// place or a place for no plot, two plots at one place, footprints that overlap, a footprint off the
    /// island or in the water (or a boat out of it), a model key left empty or unknown, fewer than two
    /// waypoints or one off the walkable floor, a pitch outside 30..80 degrees.
    static CityTownLayout Read(const engine::Json& json, const CityBuilderMap& map);
    /// content/<scene key>.json, read and checked for each entry.
    static CityTownLayout Load(const CityBuilderMap& map);
};

} // namespace game
