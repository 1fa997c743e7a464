#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace engine {

class Mesh;

/// What a navigation mesh is made from, in world space: metres, y up. Triangles no steeper than the
/// agent type's slope are walked on and the rest stand in the way; their winding does not matter.
/// Obstacles are boxes where nothing is walkable, such as buildings, fences and props on a floor.
class NavGeometry {
public:
    struct Obstacle {
        Vec3 center{0};
        Vec3 size{0};
        /// Degrees about y.
        float yaw = 0;
    };

    /// Three indices into `vertices` for each triangle; a triangle with an index outside them is left out.
    NavGeometry& AddTriangles(std::span<const Vec3> vertices, std::span<const int> indices);
    /// A level rectangle centred on `center`, `size` along x and z.
    NavGeometry& AddFloor(Vec3 center, Vec2 size);
    /// A solid box: its sides are in the way and its top is floor, which is reached from the floor
    /// around only if it is no higher than a climb.
    NavGeometry& AddBox(Vec3 center, Vec3 size, float yaw = 0);
    /// Every part of the mesh, placed by `toWorld`.
    NavGeometry& AddMesh(const Mesh& mesh, const Mat4& toWorld);
    /// The mesh of every MeshRenderer on the object and its active descendants on those layers, where
    /// they stand now: how a scene hands over the ground it has built.
    NavGeometry& AddObjects(const Object& root, LayerMask layers = kAllLayers);
    NavGeometry& AddObstacle(Vec3 center, Vec3 size, float yaw = 0);

    /// Three coordinates a vertex.
    const std::vector<float>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Obstacle>& Obstacles() const { return obstacles; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    bool IsEmpty() const { return indices.empty(); }

private:
    int AddVertex(Vec3 position);

    std::vector<float> vertices;
    std::vector<int> indices;
    std::vector<Obstacle> obstacles;
};

} // namespace engine
