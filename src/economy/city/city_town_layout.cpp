/*
 * Reads a town's JSON into a CityTownLayout, rejects one that breaks the rules of placement, and
 * answers where its floor, obstacles and walkable points are. Read goes from ground to paths,
 * plots, scenery, waypoints and camera, and the order matters: points are tested against the
 * ground size, and waypoints through Walkable, which needs the plots and scenery in place.
 * Failures go through Json::Fail, which is called on the offending entry and does not return.
 * FloorOutline, Obstacles, Walkable and StandingPlaces work from the filled fields and change none
 * of them.
 */
#include "economy/city/city_town_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "economy/city/city_map_table.h"
#include "engine/model/model.h"
#include "engine/navigation/nav_agent_type.h"

namespace game {
namespace {

using engine::Json;
using engine::Vec2;
using engine::Vec3;

/// Metres that two footprints may share, so that things that touch, such as a fence's pieces, pass.
constexpr float kTouching = 0.05f;
/// Metres closer than which two plots stand at one place.
constexpr float kSamePlace = 0.5f;
/// Metres that the navigation mesh may lose at its edges to its cells.
constexpr float kCellSlack = 0.15f;
/// Metres between the spots along a path where a person may start.
constexpr float kStandingStep = 1;
/// Metres beside a path's edge, on the grass, where a person may yet start.
constexpr float kStandingVerge = 1;
/// Of the spots for the next person to start at, so many drawn at random, of which the one farthest from
/// the others is taken: spread, yet not always the same far corners.
constexpr int kStandingDraws = 8;
/// Metres under which two people start too near: a person then starts at the spot farthest from all.
constexpr float kStandingApart = 3;

/// Within an ellipse of that size about the middle.
bool InEllipse(Vec2 point, Vec2 size) {
    // A size of 0 holds no point, which also keeps the division below from dividing by zero. The
    // size is the full width and depth: in 20 by 10, the point (6, 3) scales to (0.6, 0.6), whose
    // squares sum to 0.72, so it is inside.
    if (size.x <= 0 || size.y <= 0) return false;
    const Vec2 scaled = point / (size / 2.0f);
    return glm::dot(scaled, scaled) <= 1.0f;
}

Vec2 ReadPoint(const Json& json, Vec2 ground) {
    const Vec2 point = json.AsVec2();
    if (!InEllipse(point, ground)) json.Fail("off the ground");
    return point;
}

std::string ReadModel(const Json& json) {
    std::string key = json.String();
    if (key.empty()) json.Fail("expected a model key");
    return key;
}

struct Extent {
    Vec3 min{0}, max{0};
};

/// Of the model, in its axes; an unknown model fails at `json`.
Extent ModelBounds(const std::string& key, const Json& json) {
    // The loader's ContentError is raised again at the JSON entry that names the model, so the
    // message leads to the place to mend.
    try {
        const engine::MeshPtr& mesh = engine::Model::Load(key)->WholeMesh();
        return {mesh->Min(), mesh->Max()};
    } catch (const engine::ContentError& error) {
        json.Fail(error.what());
    }
}

/// A thing on the ground that others must keep clear of, and where to name it.
struct Placed {
    CityFootprint footprint;
    // Kept so that an overlap found after all scenery is read can still be blamed on its own
    // entry.
    Json place;
    std::string label;
};

/// Every footprint wholly on the island, or for what floats wholly off it and on the water.
void CheckGround(const CityTownLayout& town, const Placed& thing, bool inWater) {
    const bool wet = town.waterSize.x > 0;
    for (const Vec2 corner : thing.footprint.Corners()) {
        const bool onIsland = InEllipse(corner, town.groundSize);
        if (inWater && onIsland) thing.place.Fail("on dry land, but it stands in the water");
        if (inWater &&
            !(std::abs(corner.x) <= town.waterSize.x / 2 && std::abs(corner.y) <= town.waterSize.y / 2))
            thing.place.Fail("off the water");
        if (!inWater && !onIsland) thing.place.Fail(wet ? "in the water" : "off the island");
    }
}

void CheckApart(const std::vector<Placed>& things) {
    for (size_t i = 0; i < things.size(); ++i) {
        // Each pair is compared once, and the later entry is the one blamed, with the earlier one
        // named in the message.
        for (size_t j = 0; j < i; ++j) {
            if (things[i].footprint.Overlaps(things[j].footprint, kTouching))
                things[i].place.Fail("overlaps " + things[j].label);
        }
    }
}

// A place packs x, z and the turn into a Vec3, so its y is the ground's z and its z is degrees.
std::string Label(const std::string& model, Vec3 place) {
    return fmt::format("{} at [{}, {}]", model, place.x, place.y);
}

} // namespace

CityFootprint CityProps::FootprintAt(Vec3 place) const {
    return {.at = {place.x, place.y}, .turn = place.z, .low = low, .high = high};
}

std::vector<Vec2> CityTownLayout::FloorOutline() const {
    std::vector<Vec2> outline;
    // The corners lie on the inset ellipse, stepping its angle by 7.5 degrees. On ground 20 m
    // across the half size is 9.7, so the first is (9.7, 0) and the thirteenth (0, 9.7).
    const Vec2 half = groundSize / 2.0f - kFloorInset;
    for (int i = 0; i < kFloorSides; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kFloorSides;
        outline.emplace_back(half.x * std::cos(angle), half.y * std::sin(angle));
    }
    return outline;
}

std::vector<CityFootprint> CityTownLayout::Obstacles() const {
    std::vector<CityFootprint> obstacles;
    for (const CityPlotPlace& plot : plots) obstacles.push_back(plot.footprint);
    for (const CityProps& props : scenery) {
        if (props.inWater || props.height < kKerbHeight) continue;
        for (const Vec3 place : props.places) obstacles.push_back(props.FootprintAt(place));
    }
    return obstacles;
}

bool CityTownLayout::Walkable(Vec2 point) const {
    const float radius = engine::NavAgentTypes::Get(engine::NavAgentTypes::kHumanoid).radius;
    // The outline's sides cut inside the ellipse by up to this much.
    const float chord =
        std::max(groundSize.x, groundSize.y) / 2 * (1 - std::cos(std::numbers::pi_v<float> / kFloorSides));
    // Each side loses the inset, the agent's radius, the chord gap and the cell slack. For 20 m of
    // ground the chord gap is 10 * (1 - cos 3.75°), about 0.021 m, so the width left is about
    // 19.06 m less twice the radius.
    const Vec2 floor = groundSize - 2 * (kFloorInset + radius + chord + kCellSlack);
    // Tested ahead of the obstacles, whose list is rebuilt at each call.
    if (!InEllipse(point, floor)) return false;
    return std::ranges::none_of(Obstacles(), [&](const CityFootprint& obstacle) {
        return obstacle.Near(point, radius + kCellSlack);
    });
}

std::vector<Vec3> CityTownLayout::StandingPlaces(int count, platform::Random& random) const {
    std::vector<Vec2> spots;
    for (const Vec3& point : waypoints) spots.emplace_back(point.x, point.z);
    for (const CityStreet& street : streets) {
        const Vec2 along = street.to - street.from;
        const float length = glm::length(along);
        if (length <= 0) continue;
        const Vec2 side = Vec2(-along.y, along.x) / length;
        // A 7.4 m path gets 7 steps and so 8 spots about 1.06 m apart along it, both ends
        // included; one shorter than a metre still gets its two ends.
        const int steps = std::max(1, static_cast<int>(length / kStandingStep));
        for (int i = 0; i <= steps; ++i) {
            // Anywhere across the path, or on the grass just beside it.
            const float across = random.Range(-1.0f, 1.0f) * (street.width / 2 + kStandingVerge);
            spots.push_back(street.from + along * (static_cast<float>(i) / steps) + side * across);
        }
    }
    std::erase_if(spots, [&](Vec2 spot) { return !Walkable(spot); });
    // Shuffled once, the front of the list serves as a random sample; erasing a pick keeps the
    // rest in order, so the next eight are random too.
    random.Shuffle(spots);
    std::vector<Vec3> places;
    const auto apart = [&](Vec2 spot) {
        // With nobody placed yet each spot scores the maximum, and max_element returns the first
        // of equals, so the first person takes the front of the shuffled list.
        float least = std::numeric_limits<float>::max();
        for (const Vec3& place : places) least = std::min(least, glm::distance(spot, Vec2(place.x, place.z)));
        return least;
    };
    while (static_cast<int>(places.size()) < count && !spots.empty()) {
        const auto farthest = [&](auto first, auto last) {
            return std::max_element(first, last, [&](Vec2 a, Vec2 b) { return apart(a) < apart(b); });
        };
        auto pick = farthest(spots.begin(), spots.begin() + std::min<int>(kStandingDraws, spots.size()));
        // The sample can be crowded as a whole, so all spots are searched before anyone is put
        // closer than 3 m; if even the best is nearer, it is still taken.
        if (apart(*pick) < kStandingApart) pick = farthest(spots.begin(), spots.end());
        places.emplace_back(pick->x, 0, pick->y);
        spots.erase(pick);
    }
    return places;
}

CityTownLayout CityTownLayout::Read(const Json& json, const CityBuilderMap& map) {
    json.AllowOnly({"ground", "streets", "plots", "scenery", "waypoints", "camera"});
    CityTownLayout town;
    const Json ground = json["ground"];
    ground.AllowOnly({"size", "grass", "lip", "water"});
    town.groundSize = ground["size"].AsVec2();
    // Written as a negation so that a NaN fails too. More than 1 m also keeps the floor's half
    // size above 0.5 - 0.3 = 0.2 m.
    if (!(town.groundSize.x > 1 && town.groundSize.y > 1)) ground["size"].Fail("expected more than 1 m");
    town.grass = ground["grass"].AsColor();
    town.lip = ground["lip"].AsColor();
    if (!ground["water"].IsNull()) town.waterSize = ground["water"].AsVec2();

    for (const Json& street : json["streets"].Items()) {
        street.AllowOnly({"from", "to", "width"});
        // A path may end slightly past the rim: on 20 m of ground, up to 10.5 m from the middle
        // instead of 10.
        town.streets.push_back({.from = ReadPoint(street["from"], town.groundSize * 1.05f),
                                .to = ReadPoint(street["to"], town.groundSize * 1.05f),
                                .width = street["width"].Float(2)});
        if (!(town.streets.back().width > 0)) street["width"].Fail("expected more than 0");
    }

    const Json plots = json["plots"];
    // Names the map lacks are caught here, and plots without a place in the loop over the map's
    // plots below.
    for (const auto& [name, place] : plots.Members()) {
        const bool known =
            std::ranges::any_of(map.plots, [&](const CityPlotData& p) { return p.name == name; });
        if (!known) plots[name].Fail("no plot of the map has this name");
    }
    std::vector<Placed> land;
    for (const CityPlotData& plot : map.plots) {
        const Json place = plots[plot.name];
        if (place.IsNull()) plots.Fail("no place for the plot " + plot.name);
        place.AllowOnly({"at", "turn", "model"});
        // This reference holds just until the next emplace_back, so it must not outlive the
        // iteration.
        CityPlotPlace& placed =
            town.plots.emplace_back(CityPlotPlace{.name = plot.name,
                                                  .at = ReadPoint(place["at"], town.groundSize),
                                                  .turn = place["turn"].Float(0),
                                                  .model = ReadModel(place["model"])});
        for (const CityPlotPlace& other : town.plots) {
            if (&other != &placed && glm::distance(other.at, placed.at) < kSamePlace)
                place["at"].Fail("the plot " + other.name + " stands here already");
        }
        // Measured at the first plot read and kept for the run; if loading throws, the next pass
        // through here tries again.
        static const Extent site = ModelBounds("city/site", place);
        const Extent building = ModelBounds(placed.model, place["model"]);
        // The box spans both stages: a site from x -3 to 3 and a building from -2 to 4 reserve -3
        // to 4.
        const Extent covers{glm::min(building.min, site.min), glm::max(building.max, site.max)};
        placed.footprint = {.at = placed.at,
                            .turn = placed.turn,
                            .low = {covers.min.x, covers.min.z},
                            .high = {covers.max.x, covers.max.z}};
        land.push_back({placed.footprint, place, "the plot " + placed.name});
    }

    std::vector<Placed> inWater;
    for (const Json& props : json["scenery"].OptionalItems()) {
        props.AllowOnly({"model", "at", "colors", "inWater", "faceCamera"});
        CityProps kind{.inWater = props["inWater"].Bool(false),
                       .faceCamera = props["faceCamera"].Bool(false)};
        const Json models = props["model"];
        for (const Json& model : models.IsArray() ? models.Items() : std::vector<Json>{models}) {
            kind.models.push_back(ReadModel(model));
            const Extent bounds = ModelBounds(kind.models.back(), model);
            // The first model sets the box outright. Merging it with the initial zeros would
            // stretch a model lying from x 1 to 2 into 0 to 2.
            const bool first = kind.models.size() == 1;
            kind.low =
                first ? Vec2(bounds.min.x, bounds.min.z) : glm::min(kind.low, {bounds.min.x, bounds.min.z});
            kind.high =
                first ? Vec2(bounds.max.x, bounds.max.z) : glm::max(kind.high, {bounds.max.x, bounds.max.z});
            kind.height = std::max(kind.height, bounds.max.y);
        }
        // Catches an empty list before front() is called on it below.
        if (kind.models.empty()) models.Fail("expected a model key or a list of them");
        for (const Json& color : props["colors"].OptionalItems()) kind.colors.push_back(color.AsColor());
        if (kind.inWater && !(town.waterSize.x > 0)) props["inWater"].Fail("the town has no water");
        for (const Json& place : props["at"].Items()) {
            if (place.Size() != 2 && place.Size() != 3) place.Fail("expected [x, z] or [x, z, turn]");
            // What faces the camera takes its heading, which looks straight across the island, at 0 degrees.
            if (kind.faceCamera && place.Size() == 3) place.Fail("faces the camera, so it takes no turn");
            const Vec3 at{place[0].Float(), place[1].Float(), place.Size() == 3 ? place[2].Float() : 0};
            kind.places.push_back(at);
            const Placed thing{kind.FootprintAt(at), place, Label(kind.models.front(), at)};
            CheckGround(town, thing, kind.inWater);
            (kind.inWater ? inWater : land).push_back(thing);
        }
        town.scenery.push_back(std::move(kind));
    }
    // Plots get their island check here, after the scenery was checked as it was read.
    for (const Placed& plot : land) CheckGround(town, plot, false);
    CheckApart(land);
    // Floating things are compared among themselves, separately from what stands on land.
    CheckApart(inWater);

    const std::vector<Json> waypoints = json["waypoints"].Items();
    if (waypoints.size() < 2) json["waypoints"].Fail("expected at least two waypoints");
    for (const Json& point : waypoints) {
        const Vec2 at = ReadPoint(point, town.groundSize);
        if (!town.Walkable(at)) point.Fail("off the walkable floor, or too near a plot or scenery");
        town.waypoints.push_back({at.x, 0, at.y});
    }

    const Json camera = json["camera"];
    camera.AllowOnly({"at", "pitch", "area"});
    const std::vector<Json> at = camera["at"].Items();
    // The count is settled before the three elements are indexed.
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
