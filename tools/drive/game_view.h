#pragma once

#include <string>
#include <vector>

#include "engine/assets/json.h"

// What the driver reads of the running game. None of it changes anything.
namespace game {

/// Until the start scene's loading screen is gone, and whenever a level loads behind its cover.
bool IsLoading();

/// The class names of the screens that are shown, back to front.
std::vector<std::string> ShownScreenNames();
bool IsScreenShown(std::string_view className);

/// The answer to the `state` command.
engine::Json DescribeState();

} // namespace game
