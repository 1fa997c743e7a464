#pragma once

#include <string>

#include "core/prelude.h"

// What the battle pass's countdowns are made of.
namespace game {

/// Zero once the player's season has ended, though the calendar's next one may have begun.
TimeSpan PlayerSeasonTimeLeft();

/// "3d 4h", or "Ended".
std::string FormatSeasonTime(TimeSpan left);

} // namespace game
