#pragma once

#include <string_view>

#include "drive/driver.h"

// Gets past the popups that the game opens by itself. Both return once none has come for a while, and
// throw DriverError if they do not end.
namespace game {

/// Hides popups as they come, so that nothing on them is pressed. It stops early at one of this class.
void HidePopups(Driver& driver, std::string_view untilClass = {});
/// Answers every popup by a tap, as an impatient player would: on its close button, or else on any.
void AnswerPopups(Driver& driver);

} // namespace game
