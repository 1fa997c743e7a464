#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine {

/// Questions about the whole meshes of the enabled NavMeshSurfaces.
class Navigation {
public:
    static constexpr int kAnyAgentType = -1;

    /// The point of a mesh nearest to `point` within `radius` (a sphere), on the meshes of that agent
    /// type or of all of them.
    static std::optional<Vec3> SamplePosition(Vec3 point, float radius, int agentTypeId = kAnyAgentType);
    /// Whether every enabled surface has its whole mesh.
    static bool IsBuilt();
};

} // namespace engine
