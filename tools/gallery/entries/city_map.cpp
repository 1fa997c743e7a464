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

void EnterTown(Driver& driver, int index = 0) {
    if (!CityBuilderMapManager::Instance().LoadMap(index)) throw DriverError("the town is locked");
    driver.WaitUntil([] { return CityBuilderManager::Instance() && !IsLoading(); }, 10);
}

/// A finger on the plot, held for a second.
void PayIntoPlot(Driver& driver, int index) {
    EnterTown(driver);
    const Json plot = Execute(driver, "city")["plots"][index];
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
                                        Profile::AddGold(-Profile::GetGold(), "gallery");
                                        PayIntoPlot(driver, 2);
                                    },
                                .settle = 0.5});

/// Every plot of the town paid, and the next town open, so that no notice covers it.
void FinishTown(int index) {
    platform::Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    const std::vector<CityBuilderMap>& maps = CityMaps::Get().maps;
    for (int i = 0; i <= index; ++i) {
        std::vector<int> paid;
        for (const CityPlotData& plot : maps[i].plots) paid.push_back(plot.cost);
        CityMapSave::WritePaid(maps[i], paid);
        if (i + 1 < static_cast<int>(maps.size())) CityMapSave::Unlock(maps[i + 1]);
    }
}

const GalleryEntry finished({.name = "CityMap_finished",
                             .level = 20,
                             .prepare = [] { FinishTown(0); },
                             .open = [](Driver& driver) { EnterTown(driver); }});

const GalleryEntry harbourFinished({.name = "CityMap_harbour_finished",
                                    .level = 20,
                                    .prepare = [] { FinishTown(1); },
                                    .open = [](Driver& driver) { EnterTown(driver, 1); }});

const GalleryEntry hilltopFinished({.name = "CityMap_hilltop_finished",
                                    .level = 20,
                                    .prepare = [] { FinishTown(2); },
                                    .open = [](Driver& driver) { EnterTown(driver, 2); }});

} // namespace
} // namespace game
