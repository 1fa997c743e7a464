#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// A scene's navigation mesh for one agent type. The scene hands it its walkable geometry; with none,
/// it takes the meshes of its own object's tree (NavGeometry::AddObjects) once the tree is built. It
/// makes the mesh from then on, `tilesPerFrame` tiles each frame with the first of them in the frame
/// it is created, so that the slowest frame of a load stays short; BuildNow finishes it at once.
/// Agents of its type walk on it once it is whole and for as long as it is enabled.
class NavMeshSurface final : public Component {
public:
    explicit NavMeshSurface(NavGeometry geometry = {}, int agentTypeId = NavAgentTypes::kHumanoid,
                            NavBuildSettings settings = {});
    /// On a mesh made elsewhere, whole or in part, which it finishes as it would its own. A mesh that
    /// never changes once whole can so be kept and walked on again by later scenes.
    explicit NavMeshSurface(std::shared_ptr<NavMesh> mesh);
    ~NavMeshSurface() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    int AgentTypeId() const { return agentTypeId; }
    /// Whether its mesh is whole, so that agents can walk on it.
    bool IsBuilt() const;
    /// Null before OnCreate.
    const NavMesh* Mesh() const { return mesh.get(); }
    /// Makes the rest of the mesh now, for a caller that needs it whole in this frame.
    void BuildNow();
    /// Makes up to `tilesPerFrame` tiles, once a frame.
    void BuildSome();

    /// A tile of 64 cells takes up to about 2 ms on the reference machine (docs/navigation.md).
    static constexpr int kTilesPerFrame = 2;
    int tilesPerFrame = kTilesPerFrame;

private:
    NavGeometry geometry;
    int agentTypeId;
    NavBuildSettings settings;
    std::shared_ptr<NavMesh> mesh;
    int64_t builtInFrame = -1;
};

} // namespace engine
