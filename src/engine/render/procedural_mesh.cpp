/*
 * Turns arrays supplied by code into a shared Mesh, rebuilding only when something differs. The
 * setters copy their arrays and mark a change; Rebuild takes a mesh from a small pool, fills its
 * vertices, triangles, normals, bounds and neighbours, and makes it current. Ownership counts
 * decide what may be overwritten: a mesh that something besides the pool holds is not refilled, so
 * whoever shows an earlier result keeps it as it was.
 */
#include "engine/render/procedural_mesh.h"

#include <algorithm>

namespace engine {
namespace {

/// As the Mesh's own, without a map, so that its memory is kept from one rebuild to the next.
void FindNeighbours(const std::vector<int>& indices, std::vector<int>& neighbours,
                    std::vector<std::pair<uint64_t, int>>& edges) {
    // Edge i runs from corner i to the next corner of its triangle: 3 to 4, 4 to 5, and 5 back to
    // 3.
    const auto next = [&](int edge) { return indices[edge % 3 == 2 ? edge - 2 : edge + 1]; };
    neighbours.assign(indices.size(), -1);
    edges.clear();
    for (int edge = 0; edge < std::ssize(indices); ++edge) {
        const int from = indices[edge];
        const int to = next(edge);
        const uint64_t low = static_cast<uint32_t>(std::min(from, to));
        const uint64_t high = static_cast<uint32_t>(std::max(from, to));
        // The smaller vertex goes in the upper half, so 2 to 7 and 7 to 2 share a key and sorting
        // brings them together; ties follow the edge number, which keeps the pairing repeatable.
        edges.emplace_back(low << 32 | high, edge);
    }
    std::ranges::sort(edges);
    for (size_t first = 0; first < edges.size();) {
        size_t end = first;
        while (end < edges.size() && edges[end].first == edges[first].first) ++end;
        // Each edge with the first unpaired one that runs the other way.
        for (size_t a = first; a < end; ++a) {
            const int edge = edges[a].second;
            if (neighbours[edge] >= 0) continue;
            for (size_t b = a + 1; b < end; ++b) {
                const int twin = edges[b].second;
                if (neighbours[twin] < 0 && indices[twin] == next(edge) && next(twin) == indices[edge]) {
                    // Neighbours are triangle numbers, three edges to each; an edge without a
                    // partner keeps -1.
                    neighbours[edge] = twin / 3;
                    neighbours[twin] = edge / 3;
                    break;
                }
            }
        }
        first = end;
    }
}

/// False, leaving it alone, when it holds those values already.
template <typename T>
bool Assign(std::vector<T>& array, std::span<const T> values) {
    if (std::ranges::equal(array, values)) return false;
    array.assign(values.begin(), values.end());
    return true;
}

} // namespace

ProceduralMesh::ProceduralMesh() : current(std::make_shared<const Mesh>(std::vector<MeshPart>{})) {}

void ProceduralMesh::SetVertices(std::span<const Vec3> value) {
    changed |= Assign(positions, value);
}

void ProceduralMesh::SetUV(std::span<const Vec2> value) {
    changed |= Assign(uv, value);
}

void ProceduralMesh::SetColors(std::span<const Color> value) {
    changed |= Assign(colors, value);
}

void ProceduralMesh::SetNormals(std::span<const Vec3> value) {
    changed |= Assign(normals, value);
}

void ProceduralMesh::SetTriangles(std::span<const int> value) {
    changed |= Assign(indices, value);
}

void ProceduralMesh::SetFringed(bool value) {
    changed |= value != fringed;
    fringed = value;
}

void ProceduralMesh::Clear() {
    changed |= !positions.empty() || !uv.empty() || !colors.empty() || !normals.empty() || !indices.empty();
    positions.clear();
    uv.clear();
    colors.clear();
    normals.clear();
    indices.clear();
}

Mesh& ProceduralMesh::Spare() {
    for (std::shared_ptr<Mesh>& mesh : pool) {
        if (!mesh) mesh = std::make_shared<Mesh>(std::vector<MeshPart>{});
        // A count of one means that the pool alone holds it. The current mesh has a second owner
        // in `current`, so it is not picked.
        if (mesh.use_count() == 1) return *mesh;
    }
    // Each is still shown somewhere: a new one, in place of one that is not the current.
    std::shared_ptr<Mesh>& replaced = pool[0] == current ? pool[1] : pool[0];
    // Drops only the pool's share; whoever shows the old mesh keeps it alive.
    replaced = std::make_shared<Mesh>(std::vector<MeshPart>{});
    return *replaced;
}

const MeshPtr& ProceduralMesh::Rebuild() {
    // Cleared here, so a second call without a change returns the same mesh.
    if (!std::exchange(changed, false)) return current;
    Mesh& mesh = Spare();
    mesh.parts.resize(1);
    mesh.neighbours.resize(1);
    // Made again too often to be worth coarser versions.
    mesh.levels.clear();
    mesh.levelsMade = true;
    MeshPart& part = mesh.parts[0];
    part.fringed = fringed;

    const int count = static_cast<int>(positions.size());
    part.vertices.resize(count);
    for (int i = 0; i < count; ++i) {
        MeshVertex& vertex = part.vertices[i];
        vertex.position = positions[i];
        vertex.uv = i < std::ssize(uv) ? uv[i] : Vec2(0);
        vertex.color = i < std::ssize(colors) ? colors[i] : kWhite;
        vertex.normal = i < std::ssize(normals) ? normals[i] : Vec3(0);
    }
    part.indices.clear();
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) continue;
        part.indices.insert(part.indices.end(), {a, b, c});
        // Weighted by area, so that a thin sliver counts for little. Counter-clockwise seen from outside,
        // the sides' cross product points in.
        const Vec3 face = glm::cross(positions[c] - positions[a], positions[b] - positions[a]);
        // For (0, 0, 0), (1, 0, 0) and (0, 1, 0) the product is (0, 0, -1), of length twice the
        // area. Corners with given normals keep them.
        for (const int corner : {a, b, c}) {
            if (corner >= std::ssize(normals)) part.vertices[corner].normal += face;
        }
    }
    for (int i = std::min<int>(count, std::ssize(normals)); i < count; ++i) {
        Vec3& normal = part.vertices[i].normal;
        const float length = glm::length(normal);
        // A vertex with no triangle, or only ones without area, has no length to divide by and
        // takes the default.
        normal = length > 0 ? normal / length : MeshVertex{}.normal;
    }

    mesh.min = count > 0 ? positions[0] : Vec3(0);
    mesh.max = mesh.min;
    for (const Vec3& position : positions) {
        mesh.min = glm::min(mesh.min, position);
        mesh.max = glm::max(mesh.max, position);
    }
    // From the part's indices, not the raw ones: leaving out a triangle renumbers those after it.
    FindNeighbours(part.indices, mesh.neighbours[0], edges);

    for (const std::shared_ptr<Mesh>& pooled : pool) {
        // Spare gives a plain reference, so its owning pointer is looked up here; the former
        // current mesh can be reused once nothing else holds it.
        if (pooled.get() == &mesh) current = pooled;
    }
    return current;
}

} // namespace engine
