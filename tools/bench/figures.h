#pragma once

#include "engine/assets/json.h"

// Measurements of the engine's pieces for figures in a made-up arena. Each runs in a child.
namespace bench {

/// Ten character controllers walking the arena and a toy figure falling again and again as a ragdoll:
/// `meanStepMs` and `slowestStepMs` of a physics step.
engine::Json StepFigures();

/// Ten view cones of 50 rays each cast into the arena and rebuilt as fans, as every frame does:
/// `meanFrameMs` and `slowestFrameMs` for all ten, and `rebuildMs`, the mean of the rebuilds alone.
engine::Json RebuildFans();

/// Ten figures of the character mode's test arena casting 50-ray cones every frame, the player's rebuilt as a
/// fan: `meanFrameMs` and `slowestFrameMs` of the ten.
engine::Json ArenaCones();

} // namespace bench
