/*
 * Turns meshes into screen-space triangles on the CPU and appends them to a Geometry. AddPart
 * first projects a part's vertices into `seen`, then walks its triangles: whole ones share
 * vertices through `emitted`, and those crossing the near plane or the cut go to AddClipped. Both
 * paths put their results in `triangles`, which is sorted if translucent and only then written
 * out. These buffers are reused from part to part, so one instance can work on just one part at a
 * time.
 */
#include "engine/render/backend/solid_tessellator.h"

#include <algorithm>

#include "engine/render/backend/lighting.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// Twice the area, in pixels, below which a triangle counts as seen edge-on.
constexpr float kEdgeOn = 2e-3f;
// Marks a vertex that has no index in the geometry yet.
constexpr uint32_t kNotEmitted = ~0u;
/// A triangle cut by two planes has at most five corners.
constexpr int kMostClippedCorners = 5;

// This element is how much view depth adds to w. An orthographic projection has zero there, as its
// w does not change with distance.
bool IsPerspective(const Mat4& projection) {
    return projection[2].w != 0;
}

/// Written out, as the library's own product is not inlined and this runs for every vertex.
Vec4 Transform(const Mat4& m, Vec3 point) {
    return m[0] * point.x + m[1] * point.y + m[2] * point.z + m[3];
}

Vec3 Turn(const glm::mat3& m, Vec3 v) {
    return m[0] * v.x + m[1] * v.y + m[2] * v.z;
}

// Twice the signed area, positive for clockwise corners where y points down: (0,0), (1,0), (0,1)
// gives 1.
float Area(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 u = b - a;
    const Vec2 v = c - a;
    return u.x * v.y - u.y * v.x;
}

} // namespace

// Cautious: a box is off screen only if all its corners lie beyond the same side, so one that
// passes a corner of the screen diagonally may still be reported as visible.
bool SolidTessellator::IsOffScreen(Vec3 min, Vec3 max, const SolidPlacement& placement, Vec2 screen) {
    const Mat4 toClip = placement.projection * placement.toView;
    // Outside one side of the view, all eight corners together: left, right, top, bottom, near.
    int outside[5] = {0, 0, 0, 0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit picks the minimum or maximum on one axis: corner 5 is max x, min y, max z.
        const Vec3 local = glm::mix(min, max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec4 point = Transform(toClip, local);
        const Vec4 view = Transform(placement.toView, local);
        // Clip x and y are pixels times w. Comparing without dividing keeps the test valid for
        // corners behind the camera, where w is negative.
        outside[0] += point.x < 0;
        outside[1] += point.x > screen.x * point.w;
        outside[2] += point.y < 0;
        outside[3] += point.y > screen.y * point.w;
        outside[4] += view.z < placement.solid.nearClip;
    }
    return std::ranges::any_of(outside, [](int count) { return count == 8; });
}

void SolidTessellator::Add(Geometry& geometry, const Mesh& mesh, const SolidPlacement& placement) {
    // An opaque mesh whose picture has holes is blended, so that the holes show what was drawn before.
    geometry.Use(placement.region.texture, placement.translucent || !placement.region.opaque,
                 placement.translucent ? Geometry::Depth::Tested : Geometry::Depth::Written);
    // Sorting happens within a part, so translucent parts follow one another in the mesh's own
    // order.
    for (const MeshPart& part : mesh.Parts()) AddPart(geometry, part, placement);
}

Vec4 SolidTessellator::ColorOf(const MeshVertex& vertex, const SolidPlacement& placement) {
    Color color = placement.color * vertex.color;
    if (placement.lit) {
        Vec3 normal = Turn(placement.toViewNormal, vertex.normal);
        // The lower limit leaves a zero normal at zero instead of dividing by zero.
        normal /= std::max(glm::length(normal), 1e-20f);
        // View z grows away from the viewer, so a positive one means the back is seen, and it is
        // lit as a front.
        if (placement.doubleSided && normal.z > 0) normal = -normal;
        color = ShadeInWorld(color, normal, placement.solid.light, placement.gloss, placement.glintNormal);
    }
    return Premultiplied(color, placement.additive);
}

void SolidTessellator::AddPart(Geometry& geometry, const MeshPart& part, const SolidPlacement& placement) {
    const size_t count = part.vertices.size();
    const Mat4 toClip = placement.projection * placement.toView;
    // Rows that give a vertex's distance in front of the camera and from the cut, straight from the mesh.
    const Mat4& toView = placement.toView;
    const Vec4 ahead(toView[0].z, toView[1].z, toView[2].z, toView[3].z);
    // The cut is a plane in view space. Multiplying by the transpose moves it into mesh space
    // once, so each vertex needs just a dot product. A zero plane gives 0 everywhere, which counts
    // as inside: no cut.
    const Vec4 cut = glm::transpose(toView) * placement.cut;
    const float near = placement.solid.nearClip;
    const bool perspective = IsPerspective(placement.projection);
    seen.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Vec3 position = part.vertices[i].position;
        const Vec4 point(position, 1);
        const float z = glm::dot(ahead, point);
        Seen& vertex = seen[i];
        vertex.inside = z >= near && glm::dot(cut, point) >= 0;
        // Leaves `screen` and `depth` as an earlier part left them. They are read only for
        // triangles with all three vertices inside.
        if (!vertex.inside) continue;
        const Vec4 clip = Transform(toClip, position);
        vertex.screen = Vec2(clip) / clip.w;
        // In perspective, with near 0.1, a vertex at 0.4 gets 1 - 0.25 = 0.75, and one on the near
        // plane gets 0. Greater is farther in both cases.
        vertex.depth = perspective ? 1 - near / z : Clamp01((z - near) / kOrthographicDepth);
    }

    // Counter-clockwise is a negative area on the screen, whose y points down.
    const int frontSign = placement.doubleSided ? 0 : (placement.mirrored ? 1 : -1);
    // Stays in view space, where positions, uvs and colours can be interpolated in a straight
    // line; after the divide by w they could not.
    const auto cornerOf = [&](int at) {
        const MeshVertex& vertex = part.vertices[at];
        return Corner{Vec3(Transform(placement.toView, vertex.position)),
                      placement.region.At(vertex.uv + Vec2(placement.slide, 0)), ColorOf(vertex, placement)};
    };
    // Indices count from the start of each part, so vertices are shared within a part and not
    // between parts.
    emitted.assign(count, kNotEmitted);
    triangles.clear();
    const std::vector<int>& indices = part.indices;
    // An incomplete triangle at the end of the indices is ignored.
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const int* at = &indices[first];
        const Seen* corners[3] = {&seen[at[0]], &seen[at[1]], &seen[at[2]]};
        const int inside = corners[0]->inside + corners[1]->inside + corners[2]->inside;
        if (inside == 0) continue;
        if (inside < 3) {
            const Corner clipped[3] = {cornerOf(at[0]), cornerOf(at[1]), cornerOf(at[2])};
            AddClipped(geometry, clipped, placement, frontSign);
            continue;
        }
        if (!FacesViewer(corners[0]->screen, corners[1]->screen, corners[2]->screen, frontSign)) continue;
        // Lit and kept in the geometry only once a triangle that faces the viewer uses it.
        uint32_t kept[3];
        for (int i = 0; i < 3; ++i) {
            uint32_t& index = emitted[at[i]];
            if (index == kNotEmitted) {
                const MeshVertex& vertex = part.vertices[at[i]];
                // Taken before the push, as it is the index the new vertex is about to get.
                index = geometry.NextVertex();
                geometry.vertices.push_back(
                    {corners[i]->screen, placement.region.At(vertex.uv + Vec2(placement.slide, 0)),
                     ColorOf(vertex, placement), placement.contrast, corners[i]->depth});
            }
            kept[i] = index;
        }
        triangles.push_back(
            {corners[0]->depth + corners[1]->depth + corners[2]->depth, kept[0], kept[1], kept[2]});
    }
    // Farthest first, so that nearer triangles blend over them. The key is the sum of three
    // depths, which orders them as their average would.
    if (placement.translucent) std::ranges::sort(triangles, std::greater{}, &Triangle::depth);
    for (const Triangle& triangle : triangles) geometry.AddTriangle(triangle.a, triangle.b, triangle.c);
}

// Gives clipped corners the same position and depth as AddPart gives whole vertices, so that the
// two meet without a seam. The limit on z absorbs rounding that puts a corner just before the near
// plane.
Vertex SolidTessellator::Project(const Corner& corner, const SolidPlacement& placement) {
    const Vec4 point = placement.projection * Vec4(corner.view, 1);
    const float near = placement.solid.nearClip;
    const float depth = IsPerspective(placement.projection)
                            ? 1 - near / std::max(corner.view.z, near)
                            : Clamp01((corner.view.z - near) / kOrthographicDepth);
    return {Vec2(point) / point.w, corner.uv, corner.color, placement.contrast, depth};
}

void SolidTessellator::AddClipped(Geometry& geometry, const Corner triangle[3],
                                  const SolidPlacement& placement, int frontSign) {
    Corner polygon[kMostClippedCorners + 1];
    int count = 3;
    for (int i = 0; i < 3; ++i) polygon[i] = triangle[i];
    // Cuts the convex polygon by one plane, keeping corners whose distance is zero or more. Each
    // cut adds at most one corner: 3, then 4, then 5.
    const auto clip = [&](auto distance) {
        Corner kept[kMostClippedCorners + 1];
        int keptCount = 0;
        for (int i = 0; i < count; ++i) {
            const Corner& from = polygon[i];
            const Corner& to = polygon[(i + 1) % count];
            const float fromDistance = distance(from);
            const float toDistance = distance(to);
            if (fromDistance >= 0) kept[keptCount++] = from;
            if ((fromDistance >= 0) == (toDistance >= 0)) continue;
            // The signs differ here, so the divisor is never zero. Distances 3 and -1 give t =
            // 0.75.
            const float t = fromDistance / (fromDistance - toDistance);
            kept[keptCount++] = {Lerp(from.view, to.view, t), Lerp(from.uv, to.uv, t),
                                 Lerp(from.color, to.color, t)};
        }
        count = keptCount;
        // Copied back only after the loop, which still reads the old corners as it goes.
        std::copy(kept, kept + count, polygon);
    };
    clip([&](const Corner& corner) { return corner.view.z - placement.solid.nearClip; });
    if (placement.cut != Vec4(0))
        clip([&](const Corner& corner) { return glm::dot(placement.cut, Vec4(corner.view, 1)); });
    if (count < 3) return;
    Vertex pieces[kMostClippedCorners];
    for (int i = 0; i < count; ++i) pieces[i] = Project(polygon[i], placement);
    // The pieces are flat, so one of them tells which way all face; it is the largest that is not edge-on.
    const uint32_t first = geometry.NextVertex();
    bool added = false;
    // A fan around corner 0: five corners give (0,1,2), (0,2,3) and (0,3,4).
    for (int i = 2; i < count; ++i) {
        if (!FacesViewer(pieces[0].position, pieces[i - 1].position, pieces[i].position, frontSign)) continue;
        // The corners go in once, at the first piece that passes, so a polygon facing away adds no
        // vertices.
        if (!std::exchange(added, true))
            geometry.vertices.insert(geometry.vertices.end(), pieces, pieces + count);
        const float depth = pieces[0].depth + pieces[i - 1].depth + pieces[i].depth;
        triangles.push_back({depth, first, first + i - 1, first + i});
    }
}

bool SolidTessellator::FacesViewer(Vec2 a, Vec2 b, Vec2 c, int frontSign) {
    const float area = Area(a, b, c);
    // A sign of 0, for double-sided meshes, makes the product 0 and accepts both ways round, but
    // edge-on triangles are still dropped.
    return std::abs(area) > kEdgeOn && area * static_cast<float>(frontSign) >= 0;
}

} // namespace engine
