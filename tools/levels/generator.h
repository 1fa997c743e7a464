#pragma once

#include "levels/drawing.h"
#include "levels/recipe.h"

namespace levels {

/// A valid level with its solution; the same recipe and drawing always give the same one. Throws with the
/// reason if the drawing cannot be made into what the recipe asks.
LevelFile GenerateLevel(const Recipe& recipe, const Drawing& drawing);

} // namespace levels
