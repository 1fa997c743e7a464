#pragma once

#include "core/prelude.h"
#include "engine/scene/scene.h"

namespace game {

struct ChainLevel;

/// Fills a level's scene with a beam and its chains, and gives the level its own input.
void BuildChainSort(Scene& scene, const ChainLevel& level);

} // namespace game
