#pragma once

#include "core/prelude.h"
#include "engine/scene/scene.h"

namespace game {

struct HexLevel;

/// Fills a level's scene with the hex-sort board, as large as fits.
void BuildHexSort(Scene& scene, const HexLevel& level);

/// Adds the mode's input and boosters, which are there for the whole run.
void BuildHexSortServices(Scene& mainScene);

} // namespace game
