#pragma once

#include "engine/scene/scene.h"
#include "puzzle/level/level_file.h"

namespace game {

class BroxController;

/// Fills the scene with a playable level of the main puzzle. The level must be valid.
BroxController& BuildBoard(Scene& scene, const LevelFile& level);

} // namespace game
