#pragma once

#include "engine/assets/json.h"

namespace game {

/// The answer to the `board` command. Throws DriverError in a level of another mode.
engine::Json DescribeBoard();

/// Whether a screw or a block is on its way.
bool IsBoardMoving();

} // namespace game
