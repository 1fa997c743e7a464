#pragma once

#include "core/prelude.h"
#include "engine/math/math.h"

// Where a finger goes on the two sorting boards, in pixels. Both throw DriverError for what is not there.
namespace game {

/// A hex-sort hole, by its index in the level.
Vec2 HexHolePixel(int hole);

/// Where to press to pick up a node of a chain, or to let go to hang something from it. -1 is the last node.
Vec2 ChainNodePixel(int chain, int node = -1);

} // namespace game
