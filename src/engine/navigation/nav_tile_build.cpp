// One tile of a navigation mesh, from triangles to the library's polygons.

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/nav_native.h"

namespace engine::detail {
namespace {

// Frees a library object through the `Free` function at the end of its scope, so that each early
// return in BuildTile releases what was made so far. A copy would free it twice, hence none is
// allowed.
template <class T, void (*Free)(T*)>
struct Owned {
    explicit Owned(T* value) : value(value) {}
    ~Owned() { Free(value); }
    Owned(const Owned&) = delete;
    T& operator*() const { return *value; }
    T* operator->() const { return value; }
    T* value;
};

/// The cells of the tile and of a border around it, so that tiles meet at walls that lie across the
/// seam. Heights and lengths in cells.
rcConfig TileConfig(const NavNative& native, int tileX, int tileZ) {
    const NavBuildSettings& settings = native.settings;
    const NavAgentType& agent = native.agent;
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = agent.maxSlope;
    // Height and radius round up and climb rounds down, so that whole cells err against the agent:
    // in cells of 0.1 m a height of 1.85 counts as 19 and a climb of 0.45 as 4. Recast needs a
    // height of at least 3 cells.
    config.walkableHeight = std::max(3, static_cast<int>(std::ceil(agent.height / config.ch)));
    config.walkableClimb = static_cast<int>(std::floor(agent.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(agent.radius / config.cs));
    config.maxEdgeLen = static_cast<int>(settings.maxEdgeLength / config.cs);
    config.maxSimplificationError = 1.3f;
    // Square metres become a number of cells: 1 square metre in cells of 0.25 m is 16.
    config.minRegionArea = static_cast<int>(settings.minIslandArea / (config.cs * config.cs));
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = 6 * config.cs;
    config.detailSampleMaxError = config.ch;
    config.tileSize = settings.tileCells;
    // Erosion also eats inwards from walls outside the tile, so the border must be wider than the
    // radius. SortIntoTiles uses the same sum. With a radius of 3 cells it is 6, and a tile of 64
    // cells becomes 76 wide.
    config.borderSize = config.walkableRadius + 3;
    config.width = config.tileSize + 2 * config.borderSize;
    config.height = config.width;

    const float tileSize = config.tileSize * config.cs;
    const float border = config.borderSize * config.cs;
    // The box is the tile plus its border on x and z: with tiles of 12.8 m and a border of 1.2,
    // tile 1 runs from 11.6 to 26.8 past the mesh's minimum. On y every tile takes the full height
    // of the mesh, so that heights count from the same base.
    config.bmin[0] = native.min.x + tileX * tileSize - border;
    config.bmin[1] = native.min.y;
    config.bmin[2] = native.min.z + tileZ * tileSize - border;
    config.bmax[0] = native.min.x + (tileX + 1) * tileSize + border;
    config.bmax[1] = native.max.y;
    config.bmax[2] = native.min.z + (tileZ + 1) * tileSize + border;
    return config;
}

// Draws the triangles into columns of solid spans. `triangles` holds triangle numbers, which index
// both `indices` in threes and `triangleAreas`, so these lists must still be those of the
// constructor.
void Rasterise(rcContext& context, const NavNative& native, const std::vector<int>& triangles,
               const rcConfig& config, rcHeightfield& solid) {
    const std::vector<float>& vertices = native.geometry.Vertices();
    const std::vector<int>& indices = native.geometry.Indices();
    for (const int t : triangles) {
        const auto corner = [&](int i) { return &vertices[3 * static_cast<size_t>(indices[3 * t + i])]; };
        // The climb is the merge threshold: where spans join, tops that close together keep the
        // walkable area of either.
        rcRasterizeTriangle(&context, corner(0), corner(1), corner(2), native.triangleAreas[t], solid,
                            config.walkableClimb);
    }
}

/// Nothing is walkable in an obstacle's footprint, from a climb below it to its top.
void CarveObstacles(rcContext& context, const NavNative& native, rcCompactHeightfield& open) {
    for (const NavGeometry::Obstacle& obstacle : native.geometry.Obstacles()) {
        const Quat turn = glm::angleAxis(Radians(obstacle.yaw), Vec3(0, 1, 0));
        float corners[12];
        for (int i = 0; i < 4; ++i) {
            const Vec3 half = obstacle.size / 2.0f;
            // The corners run round the rectangle, (-,-), (+,-), (+,+), (-,+), as the library
            // expects of a convex outline. Crossing the order would break the footprint.
            const Vec3 corner = obstacle.center +
                                turn * Vec3(i == 0 || i == 3 ? -half.x : half.x, 0, i < 2 ? -half.z : half.z);
            dtVcopy(&corners[3 * i], Raw(corner));
        }
        // Reaching a climb lower also blocks floor just beneath a box that does not quite touch
        // it. A box 2 m high centred at y = 1, with a climb of 0.4, blocks from -0.4 to 2.
        const float bottom = obstacle.center.y - obstacle.size.y / 2 - native.agent.maxClimb;
        const float top = obstacle.center.y + obstacle.size.y / 2;
        rcMarkConvexPolyArea(&context, corners, 4, bottom, top, RC_NULL_AREA, open);
    }
}

} // namespace

// Runs Recast's stages in order, each on the result of the one before: solid spans, open space,
// regions, contours, polygons, and last the packed Detour tile. An empty result stands for a
// failed stage as well as for a tile without walkable floor. The data returned belongs to the
// caller until a mesh takes it.
NavTileData BuildTile(const NavNative& native, int tileX, int tileZ) {
    const std::vector<int>& triangles =
        native.tileTriangles[static_cast<size_t>(tileZ * native.tilesAcross + tileX)];
    if (triangles.empty()) return {};
    // False turns off the context's logging and timing.
    rcContext context(false);
    const rcConfig config = TileConfig(native, tileX, tileZ);

    const Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                             config.cs, config.ch)) {
        return {};
    }
    Rasterise(context, native, triangles, config, *solid);
    // This filter makes low steps walkable again, so it goes before the two that rule spans out;
    // after them it could bring back a ledge.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *open))
        return {};
    // Obstacles are carved before the erosion, so that the agent's radius is kept from them as it
    // is from walls. The regions need the distance field, which in turn must see the eroded floor.
    CarveObstacles(context, native, *open);
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *open) ||
        !rcBuildDistanceField(&context, *open) ||
        !rcBuildRegions(&context, *open, config.borderSize, config.minRegionArea, config.mergeRegionArea)) {
        return {};
    }

    const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    const Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    const Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Triangles do not guarantee polygons: if they are all too steep, or the floor is narrower
    // than the agent, the count is 0 and the tile ends here.
    if (!rcBuildContours(&context, *open, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
        !rcBuildPolyMeshDetail(&context, *polygons, *open, config.detailSampleDist,
                               config.detailSampleMaxError, *detail) ||
        polygons->npolys == 0) {
        return {};
    }
    // The query's filter includes only polygons with this flag, so without it SamplePosition would
    // find nothing.
    for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = kWalkableFlag;
    // A floor's cells reach up to the next whole cell above it: a floor on a cell boundary, as the
    // lowest one always is, is put back where it is.
    polygons->bmin[1] -= config.ch;
    polygons->bmax[1] -= config.ch;
    // Detail vertices hold heights in world units, while the polygons' own count in cells from
    // `bmin`; the shift of the bounds does not reach them.
    for (int i = 0; i < detail->nverts; ++i) detail->verts[3 * i + 1] -= config.ch;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in metres, unlike the cell counts of the same names in `config`.
    params.walkableHeight = native.agent.height;
    params.walkableRadius = native.agent.radius;
    params.walkableClimb = native.agent.maxClimb;
    params.tileX = tileX;
    // Detour calls the second ground axis y; here it is z.
    params.tileY = tileZ;
    // The bounds come from the polygons, as those of `config` still include the border.
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    NavTileData tile;
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) return {};
    return tile;
}

} // namespace engine::detail
