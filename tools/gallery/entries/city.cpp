/*
 * Registers pictures of the town selector, the unlock notice and a town on screen. Prepare
 * functions write payments and unlocks into the saved map data, and the open steps then tap
 * through from the lobby or call a screen directly. Towns are addressed by their position in the
 * map table, so an index used on screen has to mean the same town as in the save.
 */
#include "core/save/saved_values.h"
#include "drive/ui_search.h"
#include "economy/city/building_ui_control.h"
#include "economy/city/city_builder_manager.h"
#include "economy/city/city_builder_tutorial.h"
#include "economy/city/city_map_save.h"
#include "economy/city/city_maps.h"
#include "economy/city/map_select_ui.h"
#include "economy/city/map_unlock_announcement.h"
#include "gallery/gallery.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

/// The first town finished, and the second open.
void OpenHarborLane() {
    const CityBuilderMap& first = CityMapTable::Maps()[0];
    std::vector<int> paid;
    // The paid list runs parallel to the plots, one sum per plot in the same order.
    for (const CityPlotData& plot : first.plots) paid.push_back(plot.cost);
    CityMapSave::WritePaid(first, paid);
    CityMapSave::Unlock(CityMapTable::Maps()[1]);
}

/// Two buildings of the first town up.
void BuildTwo() {
    const CityBuilderMap& first = CityMapTable::Maps()[0];
    std::vector<int> paid(first.plots.size(), 0);
    // Plots 0 and 1 get their full cost and the others stay at 0; the fixed bound relies on the
    // town having at least two plots.
    for (int i = 0; i < 2; ++i) paid[i] = first.plots[i].cost;
    CityMapSave::WritePaid(first, paid);
}

/// Into the current town by taps, until the cover has lifted.
BuildingUIControl& EnterTown(Driver& driver) {
    Click(driver, "btnCity");
    Click(driver, "MapSelectUI/selectBtn");
    driver.Wait(1.5);
    // The wait above lasts a set time whether or not the town has come up, so a null manager is
    // caught here before the next line dereferences it.
    if (!CityBuilderManager::Instance()) throw std::runtime_error("the town did not load");
    return *CityBuilderManager::Instance()->UIControl;
}

const GalleryEntry selector({.name = "MapSelectUI",
                             .open = [](Driver& driver) { Click(driver, "btnCity"); }});
const GalleryEntry selectorLocked({.name = "MapSelectUI_locked", .open = [](Driver& driver) {
                                       Click(driver, "btnCity");
                                       // Moves on to the second town, which no prepare step has
                                       // unlocked here.
                                       Screens().MapSelectUI->SnapToElement(1);
                                   }});
const GalleryEntry selectorOpen({.name = "MapSelectUI_open",
                                 .prepare = OpenHarborLane,
                                 .open = [](Driver& driver) { Click(driver, "btnCity"); }});

const GalleryEntry notice({.name = "MapUnlockAnnouncement", .prepare = OpenHarborLane, .open = [](Driver&) {
                               Screens().MapUnlockAnnouncement->Open(1);
                           }});

const GalleryEntry info({.name = "BuildingUIControl", .prepare = BuildTwo, .open = [](Driver& driver) {
                             EnterTown(driver);
                         }});
/// A first visit, as it comes: the camera on the free plot and the hint over it.
const GalleryEntry tutorial({.name = "CityBuilderTutorial", .open = [](Driver& driver) {
                                 EnterTown(driver);
                                 driver.Wait(0.5);
                             }});

} // namespace
} // namespace game
