/*
 * Keeps the shared list of agent types, in which a type's id is its index.
 */
#include "engine/navigation/nav_agent_type.h"

#include <deque>

namespace engine {
namespace {

// A deque, so that the references handed out stay valid as types are added.
std::deque<NavAgentType>& Types() {
    static std::deque<NavAgentType> types = {{.id = NavAgentTypes::kHumanoid, .name = "Humanoid"}};
    return types;
}

} // namespace

// A name already taken returns its existing id, and the new settings are ignored.
int NavAgentTypes::Add(NavAgentType type) {
    if (const std::optional<int> taken = IdOf(type.name)) return *taken;
    type.id = Count();
    return Types().emplace_back(std::move(type)).id;
}

// Leaves only the humanoid; references to the dropped types are no longer valid.
void NavAgentTypes::Restart() {
    Types().resize(1);
}

int NavAgentTypes::Count() {
    return static_cast<int>(Types().size());
}

// An unknown id gets the first type.
const NavAgentType& NavAgentTypes::Get(int id) {
    return id >= 0 && id < Count() ? Types()[id] : Types().front();
}

std::optional<int> NavAgentTypes::IdOf(std::string_view name) {
    for (const NavAgentType& type : Types()) {
        if (type.name == name) return type.id;
    }
    return std::nullopt;
}

} // namespace engine
