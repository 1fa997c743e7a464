#pragma once

#include "engine/assets/json.h"

namespace bench {

/// A toy town in a 3D camera that pans across it: `frameMs`, `drawCalls` and the `triangles` drawn.
engine::Json DrawPanningTown();

} // namespace bench
