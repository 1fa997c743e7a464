#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drive/driver.h"
#include "engine/ui/inspect.h"

// Finds what is on the screen by name. A name is an item's whole text, or the end of its path with any
// of the levels above left out: "Play", "btnPlay" and "UiMainLobby/btnPlay" may all be one button.
namespace game {

/// The foremost visible text or button of that name.
std::optional<UiItem> FindItem(std::string_view name);

/// The foremost button of that name that a tap would reach.
std::optional<UiItem> FindButton(std::string_view name);

/// Taps the button through the real hit test, once it can be reached and has come to rest. Throws
/// DriverError if that takes longer than `timeoutSeconds`.
UiItem Click(Driver& driver, std::string_view name, double timeoutSeconds = 5);

/// The screens and the buttons in reach, for a failure's message.
std::string DescribeScreen();

} // namespace game
