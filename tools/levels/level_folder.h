#pragma once

#include <map>
#include <string>
#include <vector>

#include "puzzle/level/level_file.h"

// The level files in content/levels.
namespace levels {

std::string LevelPath(int number);

/// The numbers of all of them, whatever their mode, in rising order.
std::vector<int> LevelNumbers();

/// Whether the file is there and belongs to a mode without blocks and screws.
bool IsOfAnotherMode(int number);

game::LevelFile LoadLevel(int number);

} // namespace levels
