#pragma once

#include "core/prelude.h"
#include "engine/scene/scene.h"

namespace game {

/// Adds the boosters' lasting parts to the main scene, once it has its router and its PlayerController.
void BuildBoosters(Scene& mainScene);

} // namespace game
