#include "drive/game_view.h"

#include <algorithm>

#include "core/prelude.h"
#include "engine/scene/scene.h"

namespace game {

bool IsLoading() {
    // PENDING(GameManager): the start scene's loading screen still exists, or no level is loaded, or the
    // level cover is up
    return false;
}

std::vector<std::string> ShownScreenNames() {
    // PENDING(UICanvas): the class names of the shown screens, back to front
    return {};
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
