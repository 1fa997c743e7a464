#pragma once

// Inside the engine only: the game never sees the navigation library.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace engine::detail {

/// Polygons get this flag, so that a query's filter lets them through.
inline constexpr unsigned short kWalkableFlag = 1;

/// The library's view of a NavMesh.
struct NavNative {
    NavAgentType agent;
    NavBuildSettings settings;
    NavGeometry geometry;
    /// The tiles' triangles: for each tile, the triangles whose box reaches into it.
    std::vector<std::vector<int>> tileTriangles;
    std::vector<unsigned char> triangleAreas;
    Vec3 min{0};
    Vec3 max{0};
    int tilesAcross = 0;
    int tilesDown = 0;
    int nextTile = 0;

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh{nullptr, dtFreeNavMesh};
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

/// A tile in the library's form, allocated with dtAlloc.
struct NavTileData {
    unsigned char* data = nullptr;
    int size = 0;
};

/// The tile's polygons; no data where nothing in it is walkable.
NavTileData BuildTile(const NavNative& native, int tileX, int tileZ);

inline const float* Raw(const Vec3& v) {
    return &v.x;
}

} // namespace engine::detail
