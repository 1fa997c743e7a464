#pragma once

#include "puzzle/level/level_file.h"

namespace levels {

/// The level's file, with one plate, screw or block to a line.
std::string LevelText(const game::LevelFile& level);

} // namespace levels
