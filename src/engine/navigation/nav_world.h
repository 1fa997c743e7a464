#pragma once

#include <vector>

namespace engine {

class NavAgent;
class NavMeshSurface;

namespace detail {

/// The enabled surfaces and agents, each in the order they were enabled, which is the order in which
/// they are built and moved: a run is repeatable.
class NavWorld {
public:
    static NavWorld& Get();
    /// Starts counting meshes anew, as a new run does, once every surface and agent has gone; without making
    /// the world if there is none.
    static void Restart();

    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    /// A surface's mesh became whole: agents that are off every mesh look again.
    void MeshBuilt() { ++meshes; }

    const std::vector<NavMeshSurface*>& Surfaces() const { return surfaces; }
    /// Changes whenever the set of whole meshes does.
    unsigned MeshGeneration() const { return meshes; }

private:
    NavWorld();
    void Step();

    std::vector<NavMeshSurface*> surfaces;
    std::vector<NavAgent*> agents;
    unsigned meshes = 0;
};

} // namespace detail
} // namespace engine
