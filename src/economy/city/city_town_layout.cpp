#include "economy/city/city_town_layout.h"

#include <algorithm>

#include "economy/city/city_map_table.h"

namespace game {
namespace {

using engine::Json;
using engine::Vec2;
using engine::Vec3;

/// Within the rounded island, with a little room for the lip.
bool OnGround(Vec2 point, Vec2 size) {
    const Vec2 half = size / 2.0f;
    const Vec2 scaled{point.x / half.x, point.y / half.y};
    return glm::dot(scaled, scaled) <= 1.0f;
}

Vec2 ReadPoint(const Json& json, Vec2 ground) {
    const Vec2 point = json.AsVec2();
    if (!OnGround(point, ground)) json.Fail("off the ground");
    return point;
}

std::string ReadModel(const Json& json) {
    std::string key = json.String();
    if (key.empty()) json.Fail("expected a model key");
    return key;
}

} // namespace

CityTownLayout CityTownLayout::Read(const Json& json, const CityBuilderMap& map) {
    json.AllowOnly({"ground", "streets", "plots", "scenery", "waypoints", "camera"});
    CityTownLayout town;
    const Json ground = json["ground"];
    ground.AllowOnly({"size", "grass", "lip", "water"});
    town.groundSize = ground["size"].AsVec2();
    if (!(town.groundSize.x > 1 && town.groundSize.y > 1)) ground["size"].Fail("expected more than 1 m");
    town.grass = ground["grass"].AsColor();
    town.lip = ground["lip"].AsColor();
    if (!ground["water"].IsNull()) town.waterSize = ground["water"].AsVec2();

    for (const Json& street : json["streets"].Items()) {
        street.AllowOnly({"from", "to", "width"});
        town.streets.push_back({.from = ReadPoint(street["from"], town.groundSize * 1.05f),
                                .to = ReadPoint(street["to"], town.groundSize * 1.05f),
                                .width = street["width"].Float(2)});
        if (!(town.streets.back().width > 0)) street["width"].Fail("expected more than 0");
    }

    const Json plots = json["plots"];
    for (const auto& [name, place] : plots.Members()) {
        const bool known =
            std::ranges::any_of(map.plots, [&](const CityPlotData& p) { return p.name == name; });
        if (!known) plots[name].Fail("no plot of the map has this name");
    }
    for (const CityPlotData& plot : map.plots) {
        const Json place = plots[plot.name];
        if (place.IsNull()) plots.Fail("no place for the plot " + plot.name);
        place.AllowOnly({"at", "turn", "model"});
        town.plots.push_back({.name = plot.name,
                              .at = ReadPoint(place["at"], town.groundSize),
                              .turn = place["turn"].Float(0),
                              .model = ReadModel(place["model"])});
    }

    // Boats and jetties stand out on the water.
    const Vec2 propArea = glm::max(town.groundSize * 1.1f, town.waterSize);
    for (const Json& props : json["scenery"].OptionalItems()) {
        props.AllowOnly({"model", "at"});
        CityProps kind{.model = ReadModel(props["model"])};
        for (const Json& place : props["at"].Items()) {
            if (place.Size() != 2 && place.Size() != 3) place.Fail("expected [x, z] or [x, z, turn]");
            const Vec2 point{place[0].Float(), place[1].Float()};
            if (!OnGround(point, propArea)) place.Fail("off the ground");
            kind.places.push_back({point.x, point.y, place.Size() == 3 ? place[2].Float() : 0});
        }
        town.scenery.push_back(std::move(kind));
    }

    const std::vector<Json> waypoints = json["waypoints"].Items();
    if (waypoints.size() < 2) json["waypoints"].Fail("expected at least two waypoints");
    for (const Json& point : waypoints) {
        const Vec2 at = ReadPoint(point, town.groundSize);
        town.waypoints.push_back({at.x, 0, at.y});
    }

    const Json camera = json["camera"];
    camera.AllowOnly({"at", "pitch", "area"});
    const std::vector<Json> at = camera["at"].Items();
    if (at.size() != 3) camera["at"].Fail("expected [x, y, z]");
    town.cameraAt = {at[0].Float(), at[1].Float(), at[2].Float()};
    town.cameraPitch = camera["pitch"].Float();
    if (!(town.cameraPitch >= 30 && town.cameraPitch <= 80))
        camera["pitch"].Fail("expected 30 to 80 degrees");
    town.cameraArea = camera["area"].AsVec2();
    return town;
}

CityTownLayout CityTownLayout::Load(const CityBuilderMap& map) {
    return Read(Json::Load(map.scene + ".json"), map);
}

} // namespace game
