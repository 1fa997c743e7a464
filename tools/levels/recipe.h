#pragma once

#include <map>
#include <string>
#include <vector>

#include "puzzle/level/level_file.h"

namespace levels {

using namespace game;

/// What is asked of one level: a line of recipes.txt.
struct Recipe {
    int number = 0;
    std::string drawing;
    BoardKind kind = BoardKind::Main;
    int screws = 0;
    int colors = 0;
    /// How often a careless player should win, from 0 to 1.
    float winRate = 1;
    int seed = 0;
    int stars = 0;
    /// How many of each; keys and tangles count by the pair.
    std::map<ScrewTrait, int> traits;
};

std::vector<Recipe> ReadRecipes(const std::string& path);

} // namespace levels
