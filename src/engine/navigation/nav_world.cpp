#include "engine/navigation/nav_world.h"

#include <algorithm>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine::detail {

namespace {

NavWorld* instance = nullptr;

} // namespace

NavWorld& NavWorld::Get() {
    if (!instance) instance = new NavWorld; // Never freed: components may outlast any static.
    return *instance;
}

void NavWorld::Restart() {
    if (instance) instance->meshes = 0;
}

NavWorld::NavWorld() {
    // Meshes grow before anything moves in the frame, and agents move with the physics.
    AddSystem(Phase::Input, [this] {
        for (NavMeshSurface* surface : std::vector(surfaces)) surface->BuildSome();
    });
    AddSystem(Phase::PhysicsStep, [this] { Step(); });
}

void NavWorld::Add(NavMeshSurface& surface) {
    surfaces.push_back(&surface);
    ++meshes;
}

void NavWorld::Remove(NavMeshSurface& surface) {
    std::erase(surfaces, &surface);
    ++meshes;
    for (NavAgent* agent : agents) agent->LeaveSurface(surface);
}

void NavWorld::Add(NavAgent& agent) {
    agents.push_back(&agent);
}

void NavWorld::Remove(NavAgent& agent) {
    std::erase(agents, &agent);
}

void NavWorld::Step() {
    // An agent's step may enable or disable others.
    for (NavAgent* agent : std::vector(agents)) {
        if (std::find(agents.begin(), agents.end(), agent) != agents.end()) agent->Step(Time::kFixedStep);
    }
}

} // namespace engine::detail
