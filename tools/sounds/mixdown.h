#pragma once

#include "engine/audio/wave.h"
#include "recipe.h"

namespace sounds {

/// Plays the recipe and brings it to its loudness, with headroom to spare. Music loops without a seam.
engine::Wave MixDown(const Recipe& recipe);

} // namespace sounds
