/*
 * Turns the JSON table into checked maps, so that later code can rely on the table's rules. Maps
 * runs Read on the file, Read hands each entry to ReadMap, and that hands each plot to ReadPlot;
 * the first broken rule stops the whole load through Fail. Uniqueness is checked one level above
 * the names, where the siblings are known.
 */
#include "economy/city/city_map_table.h"

#include <numeric>
#include <set>

namespace game {
namespace {

using engine::Json;

CityPlotData ReadPlot(const Json& json) {
    json.AllowOnly({"name", "cost", "buildTime"});
    CityPlotData plot{.name = json["name"].String(),
                      .cost = json["cost"].IntIn(1, 1'000'000),
                      .buildTime = json["buildTime"].Float(2)};
    if (plot.name.empty()) json["name"].Fail("expected a name");
    if (!(plot.buildTime > 0)) json["buildTime"].Fail("expected more than 0");
    return plot;
}

CityBuilderMap ReadMap(const Json& json) {
    json.AllowOnly({"name", "icon", "scene", "plots"});
    CityBuilderMap map{
        .name = json["name"].String(), .icon = json["icon"].String(), .scene = json["scene"].String()};
    // A name that is empty or all spaces leaves just the suffix.
    if (map.saveName() == "Save") json["name"].Fail("expected a name");
    const std::vector<Json> plots = json["plots"].Items();
    if (plots.empty()) json["plots"].Fail("expected at least one plot");
    std::set<std::string> names;
    for (const Json& plot : plots) {
        map.plots.push_back(ReadPlot(plot));
        if (!names.insert(map.plots.back().name).second) plot["name"].Fail("another plot has this name");
    }
    return map;
}

} // namespace

std::string CityBuilderMap::saveName() const {
    std::string key = name;
    // "Old Town" gives "OldTownSave", and so would "OldTown", which is why Read compares these
    // keys rather than the names.
    std::erase(key, ' ');
    return key + "Save";
}

int CityBuilderMap::TotalCost() const {
    // ReadPlot caps a cost at 1,000,000, so an int holds the sum of up to 2,147 plots.
    return std::accumulate(plots.begin(), plots.end(), 0,
                           [](int sum, const CityPlotData& plot) { return sum + plot.cost; });
}

std::vector<CityBuilderMap> CityMapTable::Read(const Json& table) {
    table.AllowOnly({"maps"});
    const std::vector<Json> list = table["maps"].Items();
    if (list.empty()) table["maps"].Fail("expected at least one map");
    std::vector<CityBuilderMap> maps;
    std::set<std::string> keys;
    for (const Json& json : list) {
        maps.push_back(ReadMap(json));
        // The key is all that tells two maps' progress apart.
        if (!keys.insert(maps.back().saveName()).second)
            json["name"].Fail("another map has this name once the spaces are taken out");
    }
    return maps;
}

const std::vector<CityBuilderMap>& CityMapTable::Maps() {
    // Static because CityMaps keeps a reference to this list, which must outlive the call.
    static const std::vector<CityBuilderMap> maps = Read(Json::Load(kFile));
    return maps;
}

} // namespace game
