/*
 * Builds meshes and what is derived from them. Construction finds the triangle across each edge
 * and the box around all parts, while the coarser levels wait until they are first asked for.
 */
#include "engine/render/mesh.h"

#include <unordered_map>
#include <utility>

#include "engine/render/mesh_levels.h"

namespace engine {
namespace {

// Triangles wound alike run along a shared edge in opposite directions, so each edge looks for its
// reverse among those seen. With indices 0 1 2, 2 1 3, edge 3 (2 to 1) finds edge 1 (1 to 2), and
// each stores the other's triangle. Corners that only share a position do not match and keep -1.
std::vector<int> FindNeighbours(const std::vector<int>& indices) {
    const auto edgeKey = [](uint64_t from, uint64_t to) { return from << 32 | to; };
    std::vector<int> neighbours(indices.size(), -1);
    std::unordered_map<uint64_t, int> seen;
    for (int edge = 0; edge < std::ssize(indices); ++edge) {
        const int from = indices[edge];
        const int to = indices[edge % 3 == 2 ? edge - 2 : edge + 1];
        if (const auto twin = seen.find(edgeKey(to, from)); twin != seen.end()) {
            neighbours[edge] = twin->second / 3;
            neighbours[twin->second] = edge / 3;
        } else {
            seen[edgeKey(from, to)] = edge;
        }
    }
    return neighbours;
}

} // namespace

MeshPart MeshPart::Moved(Vec3 offset) const {
    MeshPart part = *this;
    for (MeshVertex& vertex : part.vertices) vertex.position += offset;
    return part;
}

MeshPart MeshPart::Rotated(Quat rotation) const {
    MeshPart part = *this;
    for (MeshVertex& vertex : part.vertices) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    }
    return part;
}

MeshPart MeshPart::Tinted(Color color) const {
    MeshPart part = *this;
    for (MeshVertex& vertex : part.vertices) vertex.color = vertex.color * color;
    return part;
}

Mesh::Mesh(std::vector<MeshPart> meshParts) : parts(std::move(meshParts)) {
    bool first = true;
    for (const MeshPart& part : parts) {
        neighbours.push_back(FindNeighbours(part.indices));
        for (const MeshVertex& vertex : part.vertices) {
            // The first vertex seeds the box; growing it from zero would always take in the
            // origin.
            min = first ? vertex.position : glm::min(min, vertex.position);
            max = first ? vertex.position : glm::max(max, vertex.position);
            first = false;
        }
    }
}

const std::vector<MeshLevel>& Mesh::Levels() const {
    // The flag is set before the levels are made, so an empty result is remembered too.
    if (!std::exchange(levelsMade, true)) levels = MakeLevels(*this);
    return levels;
}

MeshPtr MakeMesh(std::vector<MeshPart> parts) {
    return std::make_shared<const Mesh>(std::move(parts));
}

} // namespace engine
