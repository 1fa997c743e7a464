#pragma once

#include "puzzle/level/level_file.h"

namespace levels {

using namespace game;

/// Puts every plate in front of the earlier ones that it touches. Throws if that takes too many layers.
void AssignLayers(LevelFile& level);

} // namespace levels
