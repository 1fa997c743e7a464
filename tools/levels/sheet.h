#pragma once

#include <map>

#include "puzzle/level/level_file.h"

namespace levels {

/// An SVG picture of the levels side by side, each under its number and title.
std::string ContactSheet(const std::map<int, game::LevelFile>& levels);

} // namespace levels
