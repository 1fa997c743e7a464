#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class Mesh;
class MeshRenderer;
} // namespace engine

namespace game {

/// A line between two points, the same whichever way it runs.
struct Edge {
    Vec2 begin{0};
    Vec2 end{0};

    bool operator==(const Edge& other) const;
};

/// An authoring tool that gives a modelled piece a collider of its own outline. The mesh's part 0 is its
/// face and part 1 its sides; the outline is where the sides end, behind z = 0.
class BroxColliderGenerator : public Component {
public:
    /// Writes the outline into the polygon collider of the renderer's parent, adding one if need be. A mesh
    /// without both parts, or a renderer without a parent, is left alone.
    void GenerateCollider(const MeshRenderer& renderer);

    /// The vertices that the part's triangles use, in the order they are first met.
    static std::vector<Vec3> GetAllSubmeshVertices(const Mesh& mesh, int subMeshIndex);
    /// Walks `edges` from the first of `vertices`; where it gets stuck it goes on at a point not yet visited.
    std::vector<Vec2> CreatePath() const;

    std::vector<Vec2> vertices;
    std::vector<Edge> edges;
};

} // namespace game
