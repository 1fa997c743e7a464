#pragma once

#include "puzzle/level/level_file.h"

namespace levels {

using namespace game;

/// Pins every plate of a layered level and adds screws up to `count`, spread evenly, clear of faces, and
/// each either plainly free or plainly covered. Throws if the drawing needs more or has no room for so many.
void PlaceScrews(LevelFile& level, int count);

} // namespace levels
