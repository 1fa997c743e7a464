#include "core/flow/game_manager.h"
#include "core/save/saved_values.h"
#include "drive/ui_search.h"
#include "economy/city/building_ui_control.h"
#include "economy/city/city_builder_tutorial.h"
#include "economy/city/city_map_save.h"
#include "economy/city/city_maps.h"
#include "economy/city/map_select_ui.h"
#include "economy/city/map_unlock_announcement.h"
#include "gallery/gallery.h"
#include "screens/base/screen_layers.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

/// The first town finished, and the second open.
void OpenHarborLane() {
    const CityBuilderMap& first = CityMapTable::Maps()[0];
    std::vector<int> paid;
    for (const CityPlotData& plot : first.plots) paid.push_back(plot.cost);
    CityMapSave::WritePaid(first, paid);
    CityMapSave::Unlock(CityMapTable::Maps()[1]);
}

/// A map's interface as its scene shows it, with the lobby put away.
BuildingUIControl& ShowMapInterface() {
    LayerRoot(ScreenLayer::Lobby).SetActive(false);
    LayerRoot(ScreenLayer::TabBar).SetActive(false);
    auto& ui = BuildingUIControl::Create(GameManager::Instance()->object.GetScene());
    const CityBuilderMap& map = CityMaps::Get().currentMap();
    ui.mapInfo->UpdateMapName(map.name);
    ui.mapInfo->UpdateBuildingProgress(2, static_cast<int>(map.plots.size()));
    return ui;
}

const GalleryEntry selector({.name = "MapSelectUI",
                             .open = [](Driver& driver) { Click(driver, "btnCity"); }});
const GalleryEntry selectorLocked({.name = "MapSelectUI_locked", .open = [](Driver& driver) {
                                       Click(driver, "btnCity");
                                       Screens().MapSelectUI->SnapToElement(1);
                                   }});
const GalleryEntry selectorOpen({.name = "MapSelectUI_open",
                                 .prepare = OpenHarborLane,
                                 .open = [](Driver& driver) { Click(driver, "btnCity"); }});

const GalleryEntry notice({.name = "MapUnlockAnnouncement", .prepare = OpenHarborLane, .open = [](Driver&) {
                               Screens().MapUnlockAnnouncement->Open(1);
                           }});

const GalleryEntry info({.name = "BuildingUIControl", .open = [](Driver&) { ShowMapInterface(); }});
const GalleryEntry tutorial({.name = "CityBuilderTutorial", .open = [](Driver&) {
                                 BuildingUIControl& ui = ShowMapInterface();
                                 ui.tutorial->ShowInteraction(false);
                                 ui.tutorial->StartTutorial();
                                 ui.tutorial->PlayHint();
                             }});

} // namespace
} // namespace game
