#pragma once

#include <vector>

#include "engine/ui/inspect.h"
#include "screens/base/screen_layers.h"

namespace game {
class UICanvas;
}

// What a player can tell by looking.
namespace game::soak {

std::vector<UiItem> ButtonsInReach();

/// Where the main puzzle's screws are, in pixels; none in another mode.
std::vector<Vec2> ScrewsOnTheArt(bool onlyFree);

/// The frontmost popup or page, or null.
UICanvas* FrontScreen();

/// A level is undecided and its time is passing.
bool IsLevelRunning();
/// It is running, with nothing between the finger and the board.
bool IsLevelPlayable();

} // namespace game::soak
