#include "drive/game_view.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "core/prelude.h"
#include "engine/scene/scene.h"
#include "screens/base/ui_canvas.h"

namespace game {
namespace {

/// Without its namespace.
std::string ClassName(const Component& component) {
    char* readable = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr);
    const std::string name = readable;
    std::free(readable);
    return name.substr(name.rfind(':') + 1);
}

} // namespace

bool IsLoading() {
    // PENDING(GameManager): the start scene's loading screen still exists, or no level is loaded, or the
    // level cover is up
    return false;
}

std::vector<std::string> ShownScreenNames() {
    std::vector<std::string> names;
    for (const UICanvas* screen : ShownScreens()) names.push_back(ClassName(*screen));
    return names;
}

bool IsScreenShown(std::string_view className) {
    return std::ranges::count(ShownScreenNames(), className) > 0;
}

Json DescribeState() {
    // PENDING(GameManager): state, mode, displayStage, level, levelPassInStage, paused, timeLeft
    return Json::Object()
        .Set("timeScale", Time::Scale())
        .Set("loading", IsLoading())
        .Set("screens", Json::ArrayOf(ShownScreenNames()));
}

} // namespace game
