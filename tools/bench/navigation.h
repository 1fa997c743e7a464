#pragma once

#include "engine/assets/json.h"

// Measurements of the navigation meshes and their agents, on a made-up town. Each runs in a child.
namespace bench {

/// The mesh of a town-sized floor made as many tiles a frame as a NavMeshSurface makes: `tiles`, `polygons`,
/// `frames`, `totalMs` and the `slowestFrameMs`.
engine::Json BuildTownMesh();

/// Twenty agents walking between the town's crossings: `meanStepMs` and `slowestStepMs` of a physics
/// step, with the new paths that arrivals ask for.
engine::Json StepTownAgents();

} // namespace bench
