#pragma once

#include "core/prelude.h"
#include "engine/scene/routine.h"

namespace game {

/// Reads the models of every role's figure and weapon, one a frame, so that the frame that builds an arena
/// finds them read: each takes a few milliseconds, and a round has several. Run it from the lobby while the
/// arena is open; a model read already costs nothing.
Routine WarmUpFigureModels();

} // namespace game
