/*
 * Walks the player through the open towns and back to the lobby, one at a time. VisitTheTowns
 * loads a town, waits until it is up, holds a finger on a plot and returns; a step that does not
 * come about ends the walk with a Fault. Waiting goes through the script in short slices, with the
 * game's state polled in between.
 */
#include "soak/towns.h"

#include "drive/game_view.h"
#include "economy/city/city_builder_manager.h"
#include "economy/city/city_builder_map_manager.h"
#include "economy/city/city_map_save.h"
#include "economy/city/city_maps.h"
#include "platform/input.h"

namespace game::soak {
namespace {

/// A town is entered and left by loading scenes, which takes a few seconds at most.
template <class Done>
bool WaitFor(Script& script, Done done) {
    // At most 900 waits of 0.02 s, 18 s in all. The state is looked at before the first wait, and
    // once more after the last.
    for (int frame = 0; frame < 900 && !done(); ++frame) script.Do("wait 0.02");
    return done();
}

bool IsInTown() {
    return CityBuilderManager::Instance() && !IsLoading();
}

bool IsOnScreen(const Json& plot) {
    const platform::ScreenSize screen = platform::GetScreenSize();
    const double x = plot["x"].Double();
    const double y = plot["y"].Double();
    return x > 0 && y > 0 && x < screen.width && y < screen.height;
}

void HoldAPlot(Script& script, double holdSeconds) {
    for (const Json& plot : script.Do("city")["plots"].Items()) {
        // Without an unfinished plot on the screen, no touch is sent and the visit goes on.
        if (plot["finished"].Bool() || !IsOnScreen(plot)) continue;
        script.Do("touch 1 began {} {}", plot["x"].Double(), plot["y"].Double());
        script.Do("wait {}", holdSeconds);
        script.Do("touch 1 ended {} {}", plot["x"].Double(), plot["y"].Double());
        return;
    }
}

} // namespace

void VisitTheTowns(Script& script, double holdSeconds) {
    CityMaps& towns = CityMaps::Get();
    for (int index = 0; index < std::ssize(towns.maps); ++index) {
        if (!towns.IsUnlocked(index)) continue;
        script.Note(fmt::format("town {} is entered", index));
        if (!CityBuilderMapManager::Instance().LoadMap(index))
            throw Fault("town {} cannot be entered", index);
        if (!WaitFor(script, IsInTown)) throw Fault("town {} never opens", index);
        // Past the first visit's move of the camera to the free plot.
        script.Do("wait 1.5");
        HoldAPlot(script, holdSeconds);
        script.Note("the town is left");
        CityBuilderMapManager::Instance().ReturnToMenu();
        // The old town's manager must be gone before the next round, or IsInTown could take it for
        // the next town's.
        if (!WaitFor(script, [] { return !CityBuilderManager::Instance() && !IsLoading(); }))
            throw Fault("town {} never lets the player out", index);
    }
}

void OpenEveryTown() {
    for (const CityBuilderMap& town : CityMaps::Get().maps) CityMapSave::Unlock(town);
}

} // namespace game::soak
