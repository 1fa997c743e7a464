/*
 * Ties the building of a NavMesh to a component's life. OnCreate makes a mesh unless one was given
 * and builds the first tiles; while enabled, the surface is listed in NavWorld, which calls
 * BuildSome every frame. The call that completes the mesh reports it to NavWorld.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/nav_world.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {

NavMeshSurface::NavMeshSurface(NavGeometry geometry, int agentTypeId, NavBuildSettings settings)
    : geometry(std::move(geometry)), agentTypeId(agentTypeId), settings(settings) {}

// `agentTypeId` is declared before `mesh`, so the parameter is read here before it is moved from.
NavMeshSurface::NavMeshSurface(std::shared_ptr<NavMesh> mesh)
    : agentTypeId(mesh ? mesh->AgentType().id : NavAgentTypes::kHumanoid), mesh(std::move(mesh)) {}

NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::OnCreate() {
    if (!mesh) {
        if (geometry.IsEmpty()) geometry.AddObjects(object);
        mesh = std::make_shared<NavMesh>(std::move(geometry), NavAgentTypes::Get(agentTypeId), settings);
        geometry = {};
    }
    BuildSome();
}

void NavMeshSurface::OnEnable() {
    detail::NavWorld::Get().Add(*this);
}

void NavMeshSurface::OnDisable() {
    detail::NavWorld::Get().Remove(*this);
}

bool NavMeshSurface::IsBuilt() const {
    return mesh && mesh->IsBuilt();
}

void NavMeshSurface::BuildNow() {
    if (!mesh || mesh->IsBuilt()) return;
    mesh->BuildTiles(mesh->TileCount());
    detail::NavWorld::Get().MeshBuilt();
}

void NavMeshSurface::BuildSome() {
    // The exchange stores this frame and yields the previous one, so a second call within a frame
    // does nothing, such as NavWorld's after OnCreate.
    if (!mesh || mesh->IsBuilt() || std::exchange(builtInFrame, Time::Frame()) == Time::Frame()) return;
    if (mesh->BuildTiles(tilesPerFrame)) detail::NavWorld::Get().MeshBuilt();
}

} // namespace engine
