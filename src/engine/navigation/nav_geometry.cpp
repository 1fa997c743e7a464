/*
 * Gathers world-space triangles and obstacle boxes as the raw material of a navigation mesh.
 * Floors, boxes, meshes and object trees all end in AddTriangles, which appends to one flat vertex
 * list and one index list. Obstacles go on a separate list and add no triangles.
 */
#include "engine/navigation/nav_geometry.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

Vec3 Yawed(Vec3 offset, float yaw) {
    return glm::angleAxis(Radians(yaw), Vec3(0, 1, 0)) * offset;
}

} // namespace

int NavGeometry::AddVertex(Vec3 position) {
    vertices.insert(vertices.end(), {position.x, position.y, position.z});
    return static_cast<int>(vertices.size() / 3) - 1;
}

NavGeometry& NavGeometry::AddTriangles(std::span<const Vec3> points, std::span<const int> triangles) {
    // Incoming indices count from the start of `points`, so they are shifted past the vertices
    // already stored: after 12 floats `first` is 4, and index 2 becomes 6.
    const int first = static_cast<int>(vertices.size() / 3);
    for (const Vec3 point : points) AddVertex(point);
    const auto isInside = [&](int index) { return index >= 0 && index < static_cast<int>(points.size()); };
    // One or two indices left over at the end are ignored. A skipped triangle still leaves its
    // vertices in the list, where they count towards the mesh's bounds.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (!isInside(triangles[i]) || !isInside(triangles[i + 1]) || !isInside(triangles[i + 2])) continue;
        for (size_t corner = 0; corner < 3; ++corner) indices.push_back(first + triangles[i + corner]);
    }
    return *this;
}

NavGeometry& NavGeometry::AddFloor(Vec3 center, Vec2 size) {
    const Vec3 half(size.x / 2, 0, size.y / 2);
    const Vec3 corners[] = {center + Vec3(-half.x, 0, -half.z), center + Vec3(half.x, 0, -half.z),
                            center + Vec3(half.x, 0, half.z), center + Vec3(-half.x, 0, half.z)};
    return AddTriangles(corners, std::initializer_list<int>{0, 2, 1, 0, 3, 2});
}

NavGeometry& NavGeometry::AddBox(Vec3 center, Vec3 size, float yaw) {
    Vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of `i` choose the side along x, y and z, so corner 5 is (1, -1, 1).
        // `kFaces` depends on this numbering: 2, 3, 7 and 6 are the top.
        const Vec3 sign((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
        corners[i] = center + Yawed(sign * size / 2.0f, yaw);
    }
    static constexpr int kFaces[] = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                     2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    return AddTriangles(corners, kFaces);
}

NavGeometry& NavGeometry::AddMesh(const Mesh& mesh, const Mat4& toWorld) {
    for (const MeshPart& part : mesh.Parts()) {
        std::vector<Vec3> points;
        for (const MeshVertex& vertex : part.vertices)
            points.emplace_back(toWorld * Vec4(vertex.position, 1));
        AddTriangles(points, part.indices);
    }
    return *this;
}

NavGeometry& NavGeometry::AddObjects(const Object& root, LayerMask layers) {
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        const Object& object = renderer->object;
        if (!renderer->mesh || !object.IsActiveInTree() || !(layers & MaskOf(object.Layer()))) continue;
        // Without places the mesh stands once at the object; otherwise it stands once for each
        // place, an offset in the object's own axes.
        if (renderer->places.empty()) AddMesh(*renderer->mesh, object.WorldMatrix());
        for (const Vec3 place : renderer->places) {
            AddMesh(*renderer->mesh, glm::translate(object.WorldMatrix(), place));
        }
    }
    return *this;
}

NavGeometry& NavGeometry::AddObstacle(Vec3 center, Vec3 size, float yaw) {
    obstacles.push_back({center, size, yaw});
    return *this;
}

} // namespace engine
