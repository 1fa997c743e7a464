#pragma once

#include "engine/render/backend/atlas.h"
#include "engine/render/backend/geometry.h"
#include "engine/render/draw_list.h"

namespace engine {

class Mesh;
struct MeshPart;
struct MeshVertex;

/// Where a solid mesh goes and how it is coloured (`DrawList::Solid`).
struct SolidPlacement {
    /// From the mesh's coordinates to the camera's, and from there to pixels once divided by w.
    Mat4 toView;
    Mat4 projection;
    /// Its results need normalising.
    glm::mat3 toViewNormal;
    bool mirrored = false;
    bool doubleSided = false;
    bool lit = true;
    /// With the state's alpha.
    Color color = kWhite;
    float gloss = 0;
    bool additive = false;
    /// Drawn after the opaque, far to near, without writing depth.
    bool translucent = false;
    TextureRegion region;
    /// As `Vertex::contrast`.
    Vec2 contrast{1, 0};
    /// Added to u; only for a picture with a texture that repeats.
    float slide = 0;
    Vec4 cut{0};
    DrawList::Solid solid;
    /// Halfway between the sun and the viewer, in the camera's coordinates.
    Vec3 glintNormal{0, 0, -1};
};

/// Projects meshes for the depth buffer: lit for each vertex by the world's light, cut at the near plane
/// and by the shape's cut (what crosses them keeps the part in front), and without the faces that look
/// away. Translucent triangles are sorted far to near.
class SolidTessellator {
public:
    /// Depth for an orthographic camera runs over this many units beyond its near plane.
    static constexpr float kOrthographicDepth = 10000;

    void Add(Geometry& geometry, const Mesh& mesh, const SolidPlacement& placement);

    /// Whether the box in the mesh's coordinates lies wholly off a screen of this size.
    static bool IsOffScreen(Vec3 min, Vec3 max, const SolidPlacement& placement, Vec2 screen);

private:
    /// A vertex in the camera's coordinates, coloured, before it is projected.
    struct Corner {
        Vec3 view;
        Vec2 uv;
        Vec4 color;
    };
    struct Triangle {
        float depth;
        uint32_t a, b, c;
    };

    void AddPart(Geometry& geometry, const MeshPart& part, const SolidPlacement& placement);
    /// Lit, and premultiplied.
    static Vec4 ColorOf(const MeshVertex& vertex, const SolidPlacement& placement);
    static Vertex Project(const Corner& corner, const SolidPlacement& placement);
    /// Clips a triangle that crosses the planes, and adds the pieces that face the viewer.
    void AddClipped(Geometry& geometry, const Corner triangle[3], const SolidPlacement& placement,
                    int frontSign);
    /// Whether a triangle on the screen is seen from the side that `frontSign` asks (either, if zero).
    static bool FacesViewer(Vec2 a, Vec2 b, Vec2 c, int frontSign);

    // Kept between calls only for their capacity.
    /// A vertex on the screen, if it is in front of the near plane and on the kept side of the cut.
    struct Seen {
        Vec2 screen;
        float depth;
        bool inside;
    };
    std::vector<Seen> seen;
    /// For each corner, its index in the geometry once it is used, or ~0.
    std::vector<uint32_t> emitted;
    std::vector<Triangle> triangles;
};

} // namespace engine
