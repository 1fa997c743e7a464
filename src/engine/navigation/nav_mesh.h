#pragma once

#include <memory>
#include <optional>

#include "engine/math/math.h"
#include "engine/navigation/nav_agent_type.h"
#include "engine/navigation/nav_geometry.h"

namespace engine {

namespace detail {
struct NavNative;
}

/// How finely a navigation mesh follows its geometry. Metres unless said otherwise.
struct NavBuildSettings {
    /// Across the ground. A third to a half of the agent's radius keeps narrow gaps open.
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    /// The mesh is made in square tiles of so many cells a side, a few tiles a frame (see NavMeshSurface).
    int tileCells = 64;
    /// Islands of walkable floor smaller than this many square metres are left out.
    float minIslandArea = 1;
    /// The longest edge of a polygon along a wall.
    float maxEdgeLength = 12;
};

/// Walkable polygons for one agent type, made tile by tile from the geometry and then fixed. It answers
/// the questions about the floor; NavAgent walks on it.
class NavMesh {
public:
    NavMesh(NavGeometry geometry, const NavAgentType& agent, const NavBuildSettings& settings = {});
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;

    /// Makes up to `tiles` more tiles, in a fixed order; returns whether the mesh is then whole.
    bool BuildTiles(int tiles);
    bool IsBuilt() const;
    int TileCount() const;
    int PolygonCount() const;
    const NavAgentType& AgentType() const;

    /// The point of the mesh nearest to `point` within `radius`. Only on a whole mesh.
    std::optional<Vec3> SamplePosition(Vec3 point, float radius) const;

    detail::NavNative& Native() const { return *native; }

private:
    std::unique_ptr<detail::NavNative> native;
};

} // namespace engine
