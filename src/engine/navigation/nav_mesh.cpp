/*
 * Turns geometry into a tiled Detour mesh and finds points on it. The constructor marks the
 * walkable triangles, measures the bounds, sorts the triangles into a grid of tiles and sets up a
 * mesh with no tiles in it. BuildTiles then fills the grid in order, with `nextTile` as its
 * progress, and clears the geometry after the last one. SamplePosition gives no answer before
 * that. The state is kept in NavNative, which BuildTile reads as well.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <Recast.h>

#include <bit>

#include "engine/navigation/nav_native.h"
#include "platform/log.h"

namespace engine {
namespace {

using detail::NavNative;

/// Enough for the paths across a town; the query keeps this many search nodes.
constexpr int kSearchNodes = 2048;

Vec3 VertexAt(const NavGeometry& geometry, int index) {
    const float* v = &geometry.Vertices()[3 * static_cast<size_t>(index)];
    return {v[0], v[1], v[2]};
}

/// Walkable by slope whichever way the triangle is wound, so that floors taken from models of either
/// winding count.
void MarkWalkable(NavNative& native) {
    // The y of a unit normal is the cosine of the slope, so the steepest slope becomes a least
    // value: 45 degrees gives about 0.707.
    const float leastUp = std::cos(Radians(native.agent.maxSlope));
    const std::vector<int>& indices = native.geometry.Indices();
    native.triangleAreas.resize(indices.size() / 3);
    for (size_t t = 0; t < native.triangleAreas.size(); ++t) {
        const Vec3 a = VertexAt(native.geometry, indices[3 * t]);
        const Vec3 normal = glm::cross(VertexAt(native.geometry, indices[3 * t + 1]) - a,
                                       VertexAt(native.geometry, indices[3 * t + 2]) - a);
        const float length = glm::length(normal);
        // A triangle without area has a normal of length 0; testing that first avoids the division
        // and leaves it unwalkable.
        native.triangleAreas[t] =
            length > 0 && std::abs(normal.y) / length >= leastUp ? RC_WALKABLE_AREA : RC_NULL_AREA;
    }
}

// Reads the first vertex unchecked, so it needs geometry that is not empty, which the constructor
// tests before the call.
void MeasureBounds(NavNative& native) {
    const std::vector<float>& v = native.geometry.Vertices();
    native.min = Vec3(v[0], v[1], v[2]);
    native.max = native.min;
    for (size_t i = 0; i < v.size(); i += 3) {
        native.min = glm::min(native.min, Vec3(v[i], v[i + 1], v[i + 2]));
        native.max = glm::max(native.max, Vec3(v[i], v[i + 1], v[i + 2]));
    }
    // Room over the highest floor for an agent to stand.
    native.max.y += native.agent.height;
}

/// Sorts the triangles into the tiles that their boxes reach, border included, so that a tile's
/// build looks only at its own.
void SortIntoTiles(NavNative& native) {
    const float tileSize = native.settings.tileCells * native.settings.cellSize;
    // Must match `borderSize` in TileConfig, or a tile would miss triangles that its border cells
    // need. A radius of 0.5 with cells of 0.2 gives 3 + 3 cells, or 1.2 m.
    const float border =
        (std::ceil(native.agent.radius / native.settings.cellSize) + 3) * native.settings.cellSize;
    native.tileTriangles.assign(static_cast<size_t>(native.tilesAcross * native.tilesDown), {});
    const std::vector<int>& indices = native.geometry.Indices();
    for (int t = 0; t < native.geometry.TriangleCount(); ++t) {
        Vec3 low = VertexAt(native.geometry, indices[3 * t]);
        Vec3 high = low;
        for (int corner = 1; corner < 3; ++corner) {
            low = glm::min(low, VertexAt(native.geometry, indices[3 * t + corner]));
            high = glm::max(high, VertexAt(native.geometry, indices[3 * t + corner]));
        }
        // The border reaches past the grid at its edges, so the result is clamped to the outermost
        // tiles. With tiles of 12.8 m, a triangle from x = 13 to 14 and a border of 1.2 covers
        // 11.8 to 15.2, and so lands in tiles 0 and 1.
        const auto tile = [&](float world, float origin, int count) {
            return std::clamp(static_cast<int>(std::floor((world - origin) / tileSize)), 0, count - 1);
        };
        for (int z = tile(low.z - border, native.min.z, native.tilesDown);
             z <= tile(high.z + border, native.min.z, native.tilesDown); ++z) {
            for (int x = tile(low.x - border, native.min.x, native.tilesAcross);
                 x <= tile(high.x + border, native.min.x, native.tilesAcross); ++x) {
                native.tileTriangles[static_cast<size_t>(z * native.tilesAcross + x)].push_back(t);
            }
        }
    }
}

} // namespace

NavMesh::NavMesh(NavGeometry geometry, const NavAgentType& agent, const NavBuildSettings& settings)
    : native(std::make_unique<NavNative>()) {
    native->agent = agent;
    native->settings = settings;
    // Both cell sizes are divisors later on, so they are kept above zero. What follows must read
    // the corrected copy in `native`, not the `settings` passed in.
    native->settings.cellSize = std::max(settings.cellSize, 0.01f);
    native->settings.cellHeight = std::max(settings.cellHeight, 0.01f);
    native->settings.tileCells = std::clamp(settings.tileCells, 16, 1024);
    native->geometry = std::move(geometry);

    const float tileSize = native->settings.tileCells * native->settings.cellSize;
    // Without triangles both tile counts stay 0, so the mesh counts as built from the start.
    if (!native->geometry.IsEmpty()) {
        MarkWalkable(*native);
        MeasureBounds(*native);
        native->tilesAcross =
            std::max(1, static_cast<int>(std::ceil((native->max.x - native->min.x) / tileSize)));
        native->tilesDown =
            std::max(1, static_cast<int>(std::ceil((native->max.z - native->min.z) / tileSize)));
        SortIntoTiles(*native);
    }

    // A polygon's reference has 22 bits for its tile and its place in the tile.
    const int tiles = std::max(1, TileCount());
    // The bits needed to number the tiles: 100 tiles round up to 128, which takes 7 bits and
    // leaves 15, so 32768 polygons a tile. Up to 64 tiles the cap of 16 bits applies.
    const int tileBits = std::countr_zero(std::bit_ceil(static_cast<unsigned>(tiles)));
    dtNavMeshParams params{};
    dtVcopy(params.orig, detail::Raw(native->min));
    params.tileWidth = tileSize;
    params.tileHeight = tileSize;
    params.maxTiles = tiles;
    params.maxPolys = 1 << std::min(22 - tileBits, 16);
    native->mesh.reset(dtAllocNavMesh());
    if (dtStatusFailed(native->mesh->init(&params))) {
        platform::LogError("A navigation mesh of {} tiles is too large; it is left empty", tiles);
        // With no tiles IsBuilt is true at once and BuildTiles has nothing to do; the one-tile
        // mesh below gives the query something valid to search.
        native->tilesAcross = native->tilesDown = 0;
        params.maxTiles = 1;
        native->mesh->init(&params);
    }
    // The query keeps a pointer to this mesh, so the mesh must not be replaced afterwards.
    native->query.init(native->mesh.get(), kSearchNodes);
    native->filter.setIncludeFlags(detail::kWalkableFlag);
}

// Defined here because the unique_ptr needs the complete NavNative to delete it.
NavMesh::~NavMesh() = default;

bool NavMesh::BuildTiles(int tiles) {
    for (; tiles > 0 && !IsBuilt(); --tiles, ++native->nextTile) {
        // Tiles go along x first and then z: with 3 across, tile 4 is x = 1, z = 1.
        const detail::NavTileData tile = detail::BuildTile(*native, native->nextTile % native->tilesAcross,
                                                           native->nextTile / native->tilesAcross);
        // DT_TILE_FREE_DATA hands the data to the mesh only if addTile succeeds; after a failure
        // it still belongs to this function. A tile without data counts as done all the same.
        if (tile.data &&
            dtStatusFailed(native->mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(tile.data);
        }
    }
    if (IsBuilt()) {
        // The geometry has served its purpose.
        native->geometry = {};
        native->tileTriangles = {};
        native->triangleAreas = {};
    }
    return IsBuilt();
}

bool NavMesh::IsBuilt() const {
    return native->nextTile >= TileCount();
}

int NavMesh::TileCount() const {
    return native->tilesAcross * native->tilesDown;
}

int NavMesh::PolygonCount() const {
    int polygons = 0;
    const dtNavMesh& mesh = *native->mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // A slot that holds no tile has no header.
        if (tile && tile->header) polygons += tile->header->polyCount;
    }
    return polygons;
}

const NavAgentType& NavMesh::AgentType() const {
    return native->agent;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float radius) const {
    // Written as a negated comparison so that a NaN radius is turned away too.
    if (!IsBuilt() || !(radius >= 0)) return std::nullopt;
    const Vec3 reach(radius);
    dtPolyRef polygon = 0;
    Vec3 nearest(0);
    native->query.findNearestPoly(detail::Raw(point), detail::Raw(reach), &native->filter, &polygon,
                                  &nearest.x);
    // The library searches a box of half size `radius`, whose corners lie outside the sphere: for
    // a radius of 1 they are about 1.73 away. The distance test cuts those off.
    if (!polygon || glm::distance(nearest, point) > radius) return std::nullopt;
    return nearest;
}

} // namespace engine
