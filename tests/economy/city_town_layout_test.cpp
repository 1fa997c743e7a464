/*
 * Checks how a town's layout is read from JSON and refused when its pieces do not fit, and where
 * people are placed in it. Layout() gives the text of a small good town for the two plots of
 * TwoPlots(), and a test changes single members of it to get the town it needs. Later tests load
 * the layout of each map in CityMapTable, so they cover the game's own data as well as the reader.
 * The last one draws standing places from numbered seeds and measures their distance and spread.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/prelude.h"
#include "economy/city/city_map_table.h"
#include "economy/city/city_town_layout.h"
#include "engine/model/model.h"

namespace game {
namespace {

using engine::ContentError;
using engine::Json;

// The names must be the keys under plots in Layout(), and this order is the one Read() has to
// return them in.
CityBuilderMap TwoPlots() {
    return {.name = "A",
            .icon = "i",
            .scene = "s",
            .plots = {{.name = "shed", .cost = 5}, {.name = "barn", .cost = 5}}};
}

/// A good layout with some members replaced, or removed where the value is empty.
std::string Layout(std::initializer_list<std::pair<std::string_view, std::string_view>> changes = {}) {
    Json json = Json::Parse(R"({
        "ground": {"size": [14, 14], "grass": "5CC25A", "lip": "CF9250"},
        "streets": [{"from": [0, -6], "to": [0, 6]}],
        "plots": {"shed": {"at": [-2.5, 0], "model": "city/bakery"}, "barn": {"at": [2.5, 0], "turn": 90, "model": "city/toy_shop"}},
        "scenery": [{"model": "city/lamp", "at": [[1, 3.5], [-1, 3.5, 45]]},
                    {"model": ["city/tree_round", "city/tree_pine"], "colors": ["FFFFFF", "FFE0A0"], "at": [[0, -5]]}],
        "waypoints": [[0, -3], [0, 4.5]],
        "camera": {"at": [0, 20, -15], "pitch": 50, "area": [4, 6]}})");
    // A change replaces a whole top-level member and is not merged into it, so a case about one
    // plot has to spell out both.
    for (const auto& [key, value] : changes) {
        if (value.empty())
            json.Remove(key);
        else
            json.Set(key, Json::Parse(value));
    }
    return json.Dump();
}

TEST(CityTownLayout, ReadsPlacesInTheMapsOrderOfPlots) {
    const CityTownLayout town = CityTownLayout::Read(Json::Parse(Layout()), TwoPlots());
    ASSERT_EQ(town.plots.size(), 2u);
    EXPECT_EQ(town.plots[0].name, "shed");
    EXPECT_EQ(town.plots[1].turn, 90);
    // The third number of a place is its turn; it shares the vector with the two coordinates.
    EXPECT_EQ(town.scenery[0].places[1], engine::Vec3(-1, 3.5f, 45));
    EXPECT_EQ(town.scenery[1].models.size(), 2u);
    EXPECT_EQ(town.scenery[1].colors[1], engine::Color::Hex(0xFFE0A0));
    // The street in Layout() gives no width, so this is the default.
    EXPECT_EQ(town.streets[0].width, 2);
}

TEST(CityTownLayout, RefusesLayoutsThatWouldLoseAPlotCrowdOrLeaveTheIsland) {
    // The island reaches 7 from the middle and the water 20, so a thing at 8 is in the water.
    constexpr std::string_view kWet =
        R"({"size": [14, 14], "grass": "5CC25A", "lip": "CF9250", "water": [40, 40]})";
    struct Case {
        std::string_view why;
        std::initializer_list<std::pair<std::string_view, std::string_view>> changes;
    };
    // Many cases miss by a small margin. The good plots stand 5 apart, the overlapping ones 3,
    // from -0.5 to 2.5. With the island's edge at 7, the tree at 6.6 has its centre on land but
    // not its whole width, and a waypoint at 6.6 is on the ground but off the floor people may
    // walk on.
    const Case bad[] = {
        {"a plot without a place", {{"plots", R"({"shed": {"at": [-2.5, 0], "model": "city/bakery"}})"}}},
        {"a place for no plot",
         {{"plots",
           R"({"shed": {"at": [-2.5, 0], "model": "city/bakery"}, "barn": {"at": [2.5, 0], "model": "city/bakery"}, "hut": {"at": [0, 5], "model": "city/bakery"}})"}}},
        {"no model",
         {{"plots",
           R"({"shed": {"at": [-2.5, 0], "model": ""}, "barn": {"at": [2.5, 0], "model": "city/bakery"}})"}}},
        {"an unknown model",
         {{"plots",
           R"({"shed": {"at": [-2.5, 0], "model": "city/nothing"}, "barn": {"at": [2.5, 0], "model": "city/bakery"}})"}}},
        {"two plots at one place",
         {{"plots",
           R"({"shed": {"at": [2.5, 0.2], "model": "city/bakery"}, "barn": {"at": [2.5, 0], "model": "city/bakery"}})"}}},
        {"plots that overlap",
         {{"plots",
           R"({"shed": {"at": [-0.5, 0], "model": "city/bakery"}, "barn": {"at": [2.5, 0], "model": "city/bakery"}})"}}},
        {"scenery on a plot", {{"scenery", R"([{"model": "city/lamp", "at": [[2.5, 1]]}])"}}},
        {"scenery on scenery",
         {{"scenery",
           R"([{"model": "city/bench", "at": [[0, 5]]}, {"model": "city/lamp", "at": [[0.2, 5]]}])"}}},
        {"a plot's centre off the ground",
         {{"plots",
           R"({"shed": {"at": [9, 9], "model": "city/bakery"}, "barn": {"at": [2.5, 0], "model": "city/bakery"}})"}}},
        {"a plot hanging off the island",
         {{"plots",
           R"({"shed": {"at": [-5.6, 0], "model": "city/bakery"}, "barn": {"at": [2.5, 0], "model": "city/bakery"}})"}}},
        {"a tree hanging off the island",
         {{"scenery", R"([{"model": "city/tree_round", "at": [[6.6, 0]]}])"}}},
        {"a rock in the water",
         {{"ground", kWet}, {"scenery", R"([{"model": "city/rock", "at": [[8, 0]]}])"}}},
        {"a boat on dry land",
         {{"ground", kWet}, {"scenery", R"([{"model": "city/boat", "inWater": true, "at": [[0, 5]]}])"}}},
        {"a boat in a town without water",
         {{"scenery", R"([{"model": "city/boat", "inWater": true, "at": [[12, 0]]}])"}}},
        {"a turn for what faces the camera",
         {{"scenery", R"([{"model": "city/flower_bed", "faceCamera": true, "at": [[0, 5, 90]]}])"}}},
        {"a waypoint off the walkable floor", {{"waypoints", "[[0, -3], [0, 6.6]]"}}},
        {"a waypoint inside a plot", {{"waypoints", "[[0, -3], [-2.5, 0]]"}}},
        {"one waypoint", {{"waypoints", "[[0, 0]]"}}},
        {"an unknown member of a place",
         {{"plots",
           R"({"shed": {"at": [-2.5, 0], "model": "city/bakery", "size": 2}, "barn": {"at": [2.5, 0], "model": "city/bakery"}})"}}},
        {"a street off the ground", {{"streets", R"([{"from": [0, -40], "to": [0, 4]}])"}}},
        {"a street of no width", {{"streets", R"([{"from": [0, -4], "to": [0, 4], "width": 0}])"}}},
        {"a place of one number", {{"scenery", R"([{"model": "city/lamp", "at": [[1]]}])"}}},
        {"a pitch too steep", {{"camera", R"({"at": [0, 20, -15], "pitch": 90, "area": [4, 6]})"}}},
        {"a camera place of two numbers", {{"camera", R"({"at": [0, 20], "pitch": 50, "area": [4, 6]})"}}},
        {"an island of no size", {{"ground", R"({"size": [0, 10], "grass": "5CC25A", "lip": "CF9250"})"}}},
        {"an unknown member", {{"roads", "[]"}}},
        {"no ground", {{"ground", ""}}},
    };
    for (const Case& c : bad) {
        const std::string text = Layout(c.changes);
        // Only ContentError counts; another type of exception fails the case. The text is printed
        // so that a failure shows the values that were read.
        EXPECT_THROW(CityTownLayout::Read(Json::Parse(text), TwoPlots()), ContentError)
            << c.why << ": " << text;
    }
    // Afloat and clear of the island, a boat is where it belongs.
    EXPECT_NO_THROW(CityTownLayout::Read(
        Json::Parse(Layout({{"ground", kWet},
                            {"scenery", R"([{"model": "city/boat", "inWater": true, "at": [[10, 0]]}])"}})),
        TwoPlots()));
}

TEST(CityTownLayout, ARefusalNamesTheFileAndThePlace) {
    try {
        CityTownLayout::Read(Json::Parse(Layout({{"waypoints", "[[0, -3], [0, 6.6]]"}}), "town.json"),
                             TwoPlots());
        FAIL() << "a waypoint off the floor was taken";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("town.json"));
        // Counted from 0, so this is the second waypoint, the one at 6.6.
        EXPECT_THAT(error.what(), testing::HasSubstr("waypoints[1]"));
    }
}

TEST(CityTownLayout, EveryMapHasALayoutThatPassesItsChecks) {
    for (const CityBuilderMap& map : CityMapTable::Maps()) {
        SCOPED_TRACE(map.scene);
        const CityTownLayout town = CityTownLayout::Load(map);
        EXPECT_EQ(town.plots.size(), map.plots.size());
    }
}

/// Metres from the point to the nearest path's middle line, less half that path's width: 0 or less on it.
float OffThePaths(const CityTownLayout& town, Vec2 point) {
    float least = std::numeric_limits<float>::max();
    for (const CityStreet& street : town.streets) {
        const Vec2 along = street.to - street.from;
        // How far along the street the nearest point lies, from 0 at one end to 1 at the other;
        // without the clamp the street would run on past both. The ends must differ, or this
        // divides by zero. For a street from (0, -6) to (0, 6) of width 2 and the point (3, 0), t
        // is 72 / 144 = 0.5, the nearest point is (0, 0) and the result is 3 - 1 = 2.
        const float t = std::clamp(glm::dot(point - street.from, along) / glm::dot(along, along), 0.0f, 1.0f);
        least = std::min(least, glm::distance(point, street.from + along * t) - street.width / 2);
    }
    return least;
}

TEST(CityTownLayout, PeopleStartSpreadOverThePathsNeverInARowNorInOneAnother) {
    for (const CityBuilderMap& map : CityMapTable::Maps()) {
        const CityTownLayout town = CityTownLayout::Load(map);
        // Fixed seeds make a failure repeatable, and the trace names the map and the seed.
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(map.scene + " seed " + std::to_string(seed));
            platform::Random random(seed);
            const std::vector<Vec3> places = town.StandingPlaces(6, random);
            // Stops on a wrong count, because the sums below divide by 6.
            ASSERT_EQ(places.size(), 6u);
            Vec2 mean(0);
            for (const Vec3& place : places) mean += Vec2(place.x, place.z) / 6.0f;
            // The spread about the places' middle, across and along the town: a row has none across it.
            float xx = 0, zz = 0, xz = 0;
            for (size_t i = 0; i < places.size(); ++i) {
                const Vec2 at(places[i].x, places[i].z);
                EXPECT_TRUE(town.Walkable(at)) << i;
                const bool atWaypoint = std::ranges::any_of(town.waypoints, [&](const Vec3& point) {
                    return glm::distance(point, places[i]) < 1e-4f;
                });
                // A waypoint may lie away from the streets; another place must be on a path or
                // within 1 of its edge.
                EXPECT_TRUE(atWaypoint || OffThePaths(town, at) <= 1) << i << " stands away from the paths";
                for (size_t j = 0; j < i; ++j)
                    EXPECT_GE(glm::distance(places[i], places[j]), 2.5f) << i << " and " << j;
                const Vec2 off = at - mean;
                xx += off.x * off.x / 6;
                zz += off.y * off.y / 6;
                xz += off.x * off.y / 6;
            }
            // The smaller eigenvalue of the matrix with xx and zz on its diagonal and xz beside
            // them: the variance in the direction where the places spread least. On a slanted row
            // with xx = zz = xz = 4 it is 4 - 4 = 0, though neither xx nor zz is small.
            const float narrowest = (xx + zz) / 2 - std::sqrt((xx - zz) * (xx - zz) / 4 + xz * xz);
            // The root turns the variance into metres. Rounding could push a perfect row just
            // below 0; the root is then NaN, which is not greater than 1.5, so the row still
            // fails.
            EXPECT_GT(std::sqrt(narrowest), 1.5f) << "in a row";
        }
    }
}

} // namespace
} // namespace game
