#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 0, -1};
    /// Multiplies the material's colour.
    Color color = kWhite;
    /// From the picture's top left.
    Vec2 uv{0};
};

/// One surface. Triangles run counter-clockwise as seen from outside. Its silhouette, and every edge
/// whose two triangles do not share their vertices, is antialiased when drawn.
struct MeshPart {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    /// Whether its outline fades out over a pixel; not needed where a part drawn after it covers the outline.
    bool fringed = true;

    MeshPart Moved(Vec3 offset) const;
    MeshPart Rotated(Quat rotation) const;
    MeshPart Tinted(Color color) const;
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// A coarser version of a mesh, for when it is small on the screen (`mesh_levels.h`).
struct MeshLevel {
    MeshPtr mesh;
    /// About how far its surface strays from the mesh's where that is curved, in the mesh's own units.
    float stray = 0;
};

/// A shape that never changes while it is shared, by all that show it: whatever keeps a MeshPtr may take
/// its address for its shape. (ProceduralMesh refills only a Mesh that no one else holds.) Outside a 3D
/// camera there is no depth buffer: a part's triangles are drawn back to front, and parts in the order given,
/// so a marking comes after what it lies on.
class Mesh {
public:
    explicit Mesh(std::vector<MeshPart> parts);

    const std::vector<MeshPart>& Parts() const { return parts; }
    /// For the edge that starts at each entry of the part's `indices`, the triangle across it, or -1.
    const std::vector<int>& Neighbours(size_t part) const { return neighbours[part]; }
    /// The corners of the box around it.
    Vec3 Min() const { return min; }
    Vec3 Max() const { return max; }
    /// Its coarser versions, coarsest last, made when first asked for; none for a mesh of few triangles or
    /// one that `ProceduralMesh` refills.
    const std::vector<MeshLevel>& Levels() const;

private:
    friend class ProceduralMesh;
    std::vector<MeshPart> parts;
    std::vector<std::vector<int>> neighbours;
    Vec3 min{0};
    Vec3 max{0};
    mutable std::vector<MeshLevel> levels;
    mutable bool levelsMade = false;
};

MeshPtr MakeMesh(std::vector<MeshPart> parts);

} // namespace engine
