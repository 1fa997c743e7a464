/*
 * Derives a flat outline from a mesh and hands it to a polygon collider on the renderer's parent.
 * GenerateCollider first collects the outline's points, then the triangle edges that join them,
 * and last has CreatePath put the points in walking order. The members `vertices` and `edges`
 * carry the data between these steps, so CreatePath needs both filled beforehand.
 */
#include "puzzle/authoring/brox_collider_generator.h"

#include <algorithm>

#include "engine/physics/collider_2d.h"
#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

bool IsSame(Vec2 a, Vec2 b) {
    // Compares the squared distance, so points less than 0.00001 units apart count as one.
    return glm::dot(a - b, a - b) < 1e-10f;
}

template <class T>
bool Has(const std::vector<T>& list, const T& value) {
    // Relies on the element's own ==, which is exact for vectors but tolerant and blind to
    // direction for Edge.
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

bool Edge::operator==(const Edge& other) const {
    return (IsSame(begin, other.begin) && IsSame(end, other.end)) ||
           (IsSame(begin, other.end) && IsSame(end, other.begin));
}

void BroxColliderGenerator::GenerateCollider(const MeshRenderer& renderer) {
    if (!renderer.mesh || renderer.mesh->Parts().size() < 2 || !renderer.object.Parent()) return;
    const std::vector<Vec3> face = GetAllSubmeshVertices(*renderer.mesh, 0);
    const std::vector<Vec3> used = GetAllSubmeshVertices(*renderer.mesh, 1);
    const MeshPart& sides = renderer.mesh->Parts()[1];

    vertices.clear();
    for (const MeshVertex& vertex : sides.vertices) {
        const Vec3 point = vertex.position;
        // `used` leaves out vertices that no triangle refers to, and `face` those on the rim
        // shared with the front. Dropping z can make two points coincide, hence the last test.
        if (point.z > 0 && Has(used, point) && !Has(face, point) && !Has(vertices, Vec2(point))) {
            vertices.emplace_back(point);
        }
    }

    edges.clear();
    for (size_t first = 0; first < sides.indices.size(); first += 3) {
        for (const auto& [from, to] : {std::pair(0, 1), std::pair(0, 2), std::pair(1, 2)}) {
            const Edge edge{sides.vertices[sides.indices[first + from]].position,
                            sides.vertices[sides.indices[first + to]].position};
            // Neighbouring triangles share edges, which are kept once. An edge that runs straight
            // along the depth shrinks to a single point in 2D and is dropped.
            if (Has(vertices, edge.begin) && Has(vertices, edge.end) && !Has(edges, edge) &&
                !IsSame(edge.begin, edge.end)) {
                edges.push_back(edge);
            }
        }
    }

    // CreatePath reads the unordered member while it builds a separate list, which then replaces
    // it.
    vertices = CreatePath();
    renderer.object.Parent()->GetOrAdd<PolygonCollider2D>().SetPoints(vertices);
}

std::vector<Vec3> BroxColliderGenerator::GetAllSubmeshVertices(const Mesh& mesh, int subMeshIndex) {
    const MeshPart& part = mesh.Parts().at(subMeshIndex);
    std::vector<int> met;
    std::vector<Vec3> positions;
    for (int index : part.indices) {
        // Compares indices, not positions: two vertices at the same place under different indices
        // are both returned.
        if (Has(met, index)) continue;
        met.push_back(index);
        positions.push_back(part.vertices[index].position);
    }
    return positions;
}

std::vector<Vec2> BroxColliderGenerator::CreatePath() const {
    if (vertices.empty()) return {};
    std::vector<Vec2> path{vertices.front()};
    std::vector<Edge> remaining = edges;
    while (!remaining.empty() && path.size() < vertices.size()) {
        const Vec2 last = path.back();
        const auto next = std::find_if(remaining.begin(), remaining.end(), [&](const Edge& edge) {
            return IsSame(edge.begin, last) || IsSame(edge.end, last);
        });
        if (next != remaining.end()) {
            // An edge may be stored either way round, so the walk goes on to whichever end it is
            // not standing on.
            path.push_back(IsSame(next->begin, last) ? next->end : next->begin);
            // A walked edge is taken out, or the next turn could go straight back along it.
            remaining.erase(next);
            continue;
        }
        const auto unvisited =
            std::find_if(vertices.begin(), vertices.end(), [&](Vec2 point) { return !Has(path, point); });
        if (unvisited == vertices.end()) break;
        path.push_back(*unvisited);
    }
    return path;
}

} // namespace game
