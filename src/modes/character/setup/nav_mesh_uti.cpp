/*
 * Looks an agent type up by walking the ids from 0; with duplicate names the lowest id wins.
 */
#include "modes/character/setup/nav_mesh_uti.h"

#include "engine/navigation/nav_agent_type.h"

namespace game {

std::optional<int> NavMeshUti::GetNavMeshAgentID(std::string_view name) {
    for (int id = 0; id < engine::NavAgentTypes::Count(); ++id) {
        if (engine::NavAgentTypes::Get(id).name == name) return id;
    }
    return std::nullopt;
}

} // namespace game
