#pragma once

#include <optional>
#include <string_view>

namespace game {

class NavMeshUti {
public:
    /// The id of the navigation agent type of that name (exact, case and all), or nothing.
    static std::optional<int> GetNavMeshAgentID(std::string_view name);
};

} // namespace game
