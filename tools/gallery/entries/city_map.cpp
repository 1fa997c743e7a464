/*
 * Registers pictures of the towns themselves: untouched, part paid, finished, and dragged to the
 * edge. Prepare steps write the tutorial flag, unlocks and payments to the save; open steps then
 * load a town by index, skipping the selector, and play it through text commands sent to the
 * driver. A town has to be unlocked before it is loaded, or the entry ends in an exception. The
 * paying pictures leave a finger down on the plot, so payment can go on while the driver waits.
 */
#include "core/wallet/profile.h"
#include "drive/command.h"
#include "drive/game_view.h"
#include "economy/city/city_builder_manager.h"
#include "economy/city/city_builder_map_manager.h"
#include "economy/city/city_map_save.h"
#include "economy/city/city_maps.h"
#include "gallery/gallery.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

// Loads a town by index, the first one by default, and returns only after the wait for it to
// appear.
void EnterTown(Driver& driver, int index = 0) {
    // A refused load is reported at once, so that the wait below doesn't run for a town that isn't
    // coming.
    if (!CityBuilderMapManager::Instance().LoadMap(index)) throw DriverError("the town is locked");
    // Both conditions count: the manager has to exist and the loading has to be over before a
    // caller touches the screen.
    driver.WaitUntil([] { return CityBuilderManager::Instance() && !IsLoading(); }, 10);
}

/// A finger on the plot, held for a second.
void PayIntoPlot(Driver& driver, int index) {
    // Uses the default index, so the plot number refers to the first town whatever else is
    // unlocked.
    EnterTown(driver);
    // The plot's position is read from the running town rather than fixed here, so the touch
    // follows the plot if the layout or the camera changes.
    const Json plot = Execute(driver, "city")["plots"][index];
    // No matching "ended" is sent: touch 1 is still down when this returns, and the celebration
    // below depends on that to finish its plot.
    Execute(driver, fmt::format("touch 1 began {} {}", plot["x"].Double(), plot["y"].Double()));
    driver.Wait(0.9);
}

const GalleryEntry atRest({.name = "CityMap",
                           .level = 20,
                           .prepare = [] { platform::Preferences::SetInt(CityMapSave::kTutorialKey, 1); },
                           .open = [](Driver& driver) { EnterTown(driver); }});

const GalleryEntry harbour({.name = "CityMap_harbour",
                            .level = 20,
                            .prepare =
                                [] {
                                    platform::Preferences::SetInt(CityMapSave::kTutorialKey, 1);
                                    // EnterTown(driver, 1) throws unless this unlock has been
                                    // saved.
                                    CityMapSave::Unlock(CityMaps::Get().maps[1]);
                                },
                            .open = [](Driver& driver) { EnterTown(driver, 1); }});

const GalleryEntry hilltop({.name = "CityMap_hilltop",
                            .level = 20,
                            .prepare =
                                [] {
                                    platform::Preferences::SetInt(CityMapSave::kTutorialKey, 1);
                                    CityMapSave::Unlock(CityMaps::Get().maps[1]);
                                    CityMapSave::Unlock(CityMaps::Get().maps[2]);
                                },
                            .open = [](Driver& driver) { EnterTown(driver, 2); }});

const GalleryEntry paying({.name = "CityMap_paying",
                           .level = 20,
                           .prepare = [] { platform::Preferences::SetInt(CityMapSave::kTutorialKey, 1); },
                           .open = [](Driver& driver) { PayIntoPlot(driver, 2); },
                           .settle = 0.2});

/// A hold with an empty wallet.
const GalleryEntry shortOfGold({.name = "CityMap_short",
                                .level = 20,
                                .prepare =
                                    [] { platform::Preferences::SetInt(CityMapSave::kTutorialKey, 1); },
                                .open =
                                    [](Driver& driver) {
                                        // Adding the negative of the current balance brings it to
                                        // exactly 0, whatever the profile started with. It comes
                                        // before the touch, so the hold finds nothing to spend
                                        // from its first moment.
                                        Profile::AddGold(-Profile::GetGold(), "gallery");
                                        PayIntoPlot(driver, 2);
                                    },
                                .settle = 0.5});

/// Every plot of the town paid, and the next town open, so that no notice covers it.
void FinishTown(int index) {
    platform::Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    const std::vector<CityBuilderMap>& maps = CityMaps::Get().maps;
    // Finishes each town up to and including the index, not just the last. FinishTown(1) pays town
    // 0 and unlocks town 1, then pays town 1 and unlocks town 2 if there is one.
    for (int i = 0; i <= index; ++i) {
        std::vector<int> paid;
        for (const CityPlotData& plot : maps[i].plots) paid.push_back(plot.cost);
        CityMapSave::WritePaid(maps[i], paid);
        // The last town in the table has no successor, and without this check maps[i + 1] would
        // read past the end.
        if (i + 1 < static_cast<int>(maps.size())) CityMapSave::Unlock(maps[i + 1]);
    }
}

/// The last plot held until it stands: its burst, and the town's banner under a camera drawn back.
const GalleryEntry celebration(
    {.name = "CityMap_celebration",
     .level = 20,
     .prepare =
         [] {
             platform::Preferences::SetInt(CityMapSave::kTutorialKey, 1);
             const CityBuilderMap& town = CityMaps::Get().maps[0];
             std::vector<int> paid;
             for (const CityPlotData& plot : town.plots) paid.push_back(plot.cost);
             // Leaves only the last plot unpaid, so that a single hold completes the town. The
             // list must not be empty, as back() needs an element.
             paid.back() = 0;
             CityMapSave::WritePaid(town, paid);
         },
     .open =
         [](Driver& driver) {
             // Gold for the last plot, added before the finger goes down; this sum has to cover
             // the plot's cost if the town is to finish.
             Profile::AddGold(10'000, "gallery");
             // The last plot's index, the same one that was reset to 0 in the save: a town of 8
             // plots gives 7.
             PayIntoPlot(driver, static_cast<int>(CityMaps::Get().maps[0].plots.size()) - 1);
             // The finger is still down from PayIntoPlot, so the payment runs on until the
             // finished plots equal the total.
             driver.WaitUntil(
                 [] {
                     return CityBuilderManager::Instance()->state->FinishedCount() ==
                            CityBuilderManager::Instance()->state->TotalCount();
                 },
                 10);
             // With settle at 0, this short wait sets the moment of the celebration that is shown.
             driver.Wait(0.4);
         },
     .settle = 0});

/// Dragged up and to the left, as far as the bounds let it go.
const GalleryEntry panned({.name = "CityMap_panned",
                           .level = 20,
                           .prepare =
                               [] {
                                   platform::Preferences::SetInt(CityMapSave::kTutorialKey, 1);
                                   CityMapSave::Unlock(CityMaps::Get().maps[1]);
                                   CityMapSave::Unlock(CityMaps::Get().maps[2]);
                               },
                           .open =
                               [](Driver& driver) {
                                   EnterTown(driver, 2);
                                   Execute(driver, "touch 1 began 400 700");
                                   // Thirty small moves make a drag instead of one jump. Each goes
                                   // 10 left and 15 up: step 1 is at 390, 685 and step 30 at 100,
                                   // 250.
                                   for (int step = 1; step <= 30; ++step) {
                                       Execute(driver, fmt::format("touch 1 moved {} {}", 400 - step * 10,
                                                                   700 - step * 15));
                                   }
                                   // Lifts the finger where the last move left it, so the release
                                   // adds no movement of its own.
                                   Execute(driver, "touch 1 ended 100 250");
                               }});

const GalleryEntry finished({.name = "CityMap_finished",
                             .level = 20,
                             .prepare = [] { FinishTown(0); },
                             .open = [](Driver& driver) { EnterTown(driver); }});

const GalleryEntry harbourFinished({.name = "CityMap_harbour_finished",
                                    .level = 20,
                                    .prepare = [] { FinishTown(1); },
                                    .open = [](Driver& driver) { EnterTown(driver, 1); }});

// Index 2 pays the first three towns in full, and the loop's own unlocks open towns 1 and 2 on the
// way.
const GalleryEntry hilltopFinished({.name = "CityMap_hilltop_finished",
                                    .level = 20,
                                    .prepare = [] { FinishTown(2); },
                                    .open = [](Driver& driver) { EnterTown(driver, 2); }});

} // namespace
} // namespace game
