#pragma once

#include "drive/driver.h"

namespace game {

/// From a lobby in which the arena is open, enters the arena that comes after `won` wins by the lobby's arena
/// button, takes its role card away and waits until its round is in play. Throws DriverError if it does not
/// come.
void EnterArena(Driver& driver, int won = 0);

} // namespace game
