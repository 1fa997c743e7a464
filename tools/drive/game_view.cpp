/*
 * Reads what the game is showing and doing, for the driver to wait on and to report. IsLoading
 * gathers the separate signs of loading into one answer, which Driver::Start polls after each
 * frame. DescribeState combines it with the screen names and the level's figures, and leaves the
 * game unchanged.
 */
#include "drive/game_view.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "core/flow/game_manager.h"
#include "core/prelude.h"
#include "core/start/loading_start_manager.h"
#include "engine/scene/scene.h"
#include "puzzle/progress/timer.h"
#include "screens/base/ui_canvas.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

/// Without its namespace.
std::string ClassName(const Component& component) {
    // The demangler allocates the buffer with malloc, so it is copied into a string and released
    // with free.
    char* readable = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr);
    const std::string name = readable;
    std::free(readable);
    // Keeps what follows the last colon: "game::Shop" gives "Shop". With no colon, npos + 1 wraps
    // to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

} // namespace

bool IsLoading() {
    const GameManager* game = GameManager::Instance();

    // The order matters: a missing game counts as loading, and the test for it keeps the next one
    // from using a null pointer.
    return !game || game->IsLevelLoading() || LoadingStartManager::Instance()->IsLoading() ||
           Screens().Loading->IsActive();
}

std::vector<std::string> ShownScreenNames() {
    std::vector<std::string> names;
    for (const UICanvas* screen : ShownScreens()) names.push_back(ClassName(*screen));
    return names;
}

bool IsScreenShown(std::string_view className) {
    // The match is exact and case-sensitive, on the class name without its namespace.
    return std::ranges::count(ShownScreenNames(), className) > 0;
}

Json DescribeState() {
    Json state = Json::Object();
    // With no game, these members are absent rather than null.
    if (const GameManager* game = GameManager::Instance()) {
        state.Set("state", EnumName(game->CurrentGameState()))
            .Set("mode", EnumName(game->GameMode()))
            .Set("displayStage", StageData::DisplayStage())
            .Set("level", game->CurrentLevel())
            .Set("levelPassInStage", game->LevelPassInStage())
            .Set("paused", game->IsPause());
        const puzzle::Timer* timer = puzzle::Timer::Instance();
        // The member is present even without a timer, with an empty Json as its value.
        state.Set("timeLeft", timer ? Json(timer->TimeLeft()) : Json());
    }
    return state.Set("timeScale", Time::Scale())
        .Set("loading", IsLoading())
        .Set("screens", Json::ArrayOf(ShownScreenNames()));
}

} // namespace game
