#include <gtest/gtest.h>

#include "core/prelude.h"
#include "economy/city/city_map_table.h"
#include "economy/city/city_town_layout.h"
#include "engine/model/model.h"

namespace game {
namespace {

using engine::ContentError;
using engine::Json;

CityBuilderMap TwoPlots() {
    return {.name = "A",
            .icon = "i",
            .scene = "s",
            .plots = {{.name = "shed", .cost = 5}, {.name = "barn", .cost = 5}}};
}

/// A good layout with one member replaced.
std::string Layout(std::string_view key = "", std::string_view value = "") {
    Json json = Json::Parse(R"({
        "ground": {"size": [10, 10], "grass": "5CC25A", "lip": "CF9250"},
        "streets": [{"from": [0, -4], "to": [0, 4]}],
        "plots": {"shed": {"at": [-2, 0], "model": "city/bakery"}, "barn": {"at": [2, 0], "turn": 90, "model": "city/toy_shop"}},
        "scenery": [{"model": "city/lamp", "at": [[1, 1], [-1, 1, 45]]}],
        "waypoints": [[0, -3], [0, 3]],
        "camera": {"at": [0, 20, -15], "pitch": 50, "area": [4, 6]}})");
    if (!key.empty()) {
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
    EXPECT_EQ(town.scenery[0].places[1], engine::Vec3(-1, 1, 45));
    EXPECT_EQ(town.streets[0].width, 2);
}

TEST(CityTownLayout, RefusesLayoutsThatWouldLoseAPlotOrLeaveTheIsland) {
    const std::pair<std::string_view, std::string_view> bad[] = {
        {"plots", R"({"shed": {"at": [-2, 0], "model": "city/bakery"}})"},
        {"plots",
         R"({"shed": {"at": [-2, 0], "model": "m"}, "barn": {"at": [2, 0], "model": "m"}, "hut": {"at": [0, 0], "model": "m"}})"},
        {"plots", R"({"shed": {"at": [-2, 0], "model": ""}, "barn": {"at": [2, 0], "model": "m"}})"},
        {"plots", R"({"shed": {"at": [9, 9], "model": "m"}, "barn": {"at": [2, 0], "model": "m"}})"},
        {"plots",
         R"({"shed": {"at": [1, 0], "model": "m", "size": 2}, "barn": {"at": [2, 0], "model": "m"}})"},
        {"streets", R"([{"from": [0, -40], "to": [0, 4]}])"},
        {"streets", R"([{"from": [0, -4], "to": [0, 4], "width": 0}])"},
        {"scenery", R"([{"model": "city/lamp", "at": [[1]]}])"},
        {"waypoints", R"([[0, 0]])"},
        {"camera", R"({"at": [0, 20, -15], "pitch": 90, "area": [4, 6]})"},
        {"camera", R"({"at": [0, 20], "pitch": 50, "area": [4, 6]})"},
        {"ground", R"({"size": [0, 10], "grass": "5CC25A", "lip": "CF9250"})"},
        {"roads", "[]"},
        {"ground", ""},
    };
    for (const auto& [key, value] : bad) {
        const std::string text = Layout(key, value);
        EXPECT_THROW(CityTownLayout::Read(Json::Parse(text), TwoPlots()), ContentError) << text;
    }
}

TEST(CityTownLayout, EveryMapHasALayoutWhoseModelsLoad) {
    for (const CityBuilderMap& map : CityMapTable::Maps()) {
        const CityTownLayout town = CityTownLayout::Load(map);
        for (const CityPlotPlace& plot : town.plots) EXPECT_NO_THROW(Model::Load(plot.model)) << plot.model;
        for (const CityProps& props : town.scenery) EXPECT_NO_THROW(Model::Load(props.model)) << props.model;
    }
}

} // namespace
} // namespace game
