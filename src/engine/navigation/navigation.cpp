/*
 * Puts questions to the surfaces listed in NavWorld, which are the enabled ones, and combines
 * their answers. It keeps no state of its own.
 */
#include "engine/navigation/navigation.h"

#include <algorithm>

#include "engine/navigation/nav_surface.h"
#include "engine/navigation/nav_world.h"

namespace engine {

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float radius, int agentTypeId) {
    std::optional<Vec3> nearest;
    for (const NavMeshSurface* surface : detail::NavWorld::Get().Surfaces()) {
        if (!surface->IsBuilt() || (agentTypeId != kAnyAgentType && surface->AgentTypeId() != agentTypeId)) {
            continue;
        }
        const std::optional<Vec3> found = surface->Mesh()->SamplePosition(point, radius);
        // Only a strictly nearer point replaces the last, so on a tie the surface enabled first
        // wins.
        if (found && (!nearest || glm::distance(*found, point) < glm::distance(*nearest, point)))
            nearest = found;
    }
    return nearest;
}

// True when no surface is enabled, so it does not show that there is a mesh to walk on.
bool Navigation::IsBuilt() {
    const auto& surfaces = detail::NavWorld::Get().Surfaces();
    return std::all_of(surfaces.begin(), surfaces.end(),
                       [](const NavMeshSurface* s) { return s->IsBuilt(); });
}

} // namespace engine
