#pragma once

#include "engine/math/color.h"
#include "engine/render/backend/atlas.h"
#include "engine/render/backend/geometry.h"

namespace engine {

class Mesh;
struct MeshPart;

/// Where a mesh goes and how its vertices are coloured.
struct MeshPlacement {
    /// Triangles with a corner nearer to the camera than this are left out.
    static constexpr float kNearestW = 0.01f;

    enum class Lighting { None, ByLitBall, ByVertex };

    /// To pixels, once divided by w; z is the depth.
    Mat4 toScreen;
    /// Its results need normalising.
    glm::mat3 toViewNormal;
    bool mirrored = false;
    bool doubleSided = false;
    Lighting lighting = Lighting::None;
    Color color = kWhite;
    bool additive = false;
    TextureRegion region;
};

/// Projects meshes: the triangles that face the viewer, back to front, with a fringe round their rims.
class MeshTessellator {
public:
    void Add(Geometry& geometry, const Mesh& mesh, const MeshPlacement& placement);

private:
    struct VisibleTriangle {
        float depth;
        int index;
    };

    void AddVertices(Geometry& geometry, const MeshPart& part, const MeshPlacement& placement);
    /// `frontSign` is the sign of the area of the triangles to keep, or zero for both.
    void FindVisible(const Vertex* vertices, const std::vector<int>& corners, int frontSign);
    void AddTriangles(Geometry& geometry, uint32_t firstVertex, const MeshPart& part,
                      const std::vector<int>& neighbours);

    // Kept between calls only for their capacity.
    std::vector<float> vertexDepths;
    /// The sign of each triangle's area; zero if it is not drawn.
    std::vector<int> facings;
    std::vector<VisibleTriangle> visible;
    std::vector<uint32_t> twins;
};

} // namespace engine
