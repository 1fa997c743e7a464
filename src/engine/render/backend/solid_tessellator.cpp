#include "engine/render/backend/solid_tessellator.h"

#include <algorithm>

#include "engine/render/backend/lighting.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// Twice the area, in pixels, below which a triangle counts as seen edge-on.
constexpr float kEdgeOn = 2e-3f;
constexpr uint32_t kNotEmitted = ~0u;
/// A triangle cut by two planes has at most five corners.
constexpr int kMostClippedCorners = 5;

bool IsPerspective(const Mat4& projection) {
    return projection[2].w != 0;
}

float Area(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 u = b - a;
    const Vec2 v = c - a;
    return u.x * v.y - u.y * v.x;
}

} // namespace

bool SolidTessellator::IsOffScreen(Vec3 min, Vec3 max, const SolidPlacement& placement, Vec2 screen) {
    const Mat4 toClip = placement.projection * placement.toView;
    // Outside one side of the view, all eight corners together: left, right, top, bottom, near.
    int outside[5] = {0, 0, 0, 0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local = glm::mix(min, max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec4 point = toClip * Vec4(local, 1);
        const Vec3 view = placement.toView * Vec4(local, 1);
        outside[0] += point.x < 0;
        outside[1] += point.x > screen.x * point.w;
        outside[2] += point.y < 0;
        outside[3] += point.y > screen.y * point.w;
        outside[4] += view.z < placement.solid.nearClip;
    }
    return std::ranges::any_of(outside, [](int count) { return count == 8; });
}

void SolidTessellator::Add(Geometry& geometry, const Mesh& mesh, const SolidPlacement& placement) {
    geometry.Use(placement.region.texture, placement.translucent,
                 placement.translucent ? Geometry::Depth::Tested : Geometry::Depth::Written);
    for (const MeshPart& part : mesh.Parts()) AddPart(geometry, part, placement);
}

void SolidTessellator::AddPart(Geometry& geometry, const MeshPart& part, const SolidPlacement& placement) {
    const WorldLight& light = placement.solid.light;
    corners.clear();
    for (const MeshVertex& vertex : part.vertices) {
        Color color = placement.color * vertex.color;
        if (placement.lit) {
            Vec3 normal = placement.toViewNormal * vertex.normal;
            normal /= std::max(glm::length(normal), 1e-20f);
            if (placement.doubleSided && normal.z > 0) normal = -normal;
            color = ShadeInWorld(color, normal, light, placement.gloss);
        }
        corners.push_back({Vec3(placement.toView * Vec4(vertex.position, 1)),
                           placement.region.At(vertex.uv + Vec2(placement.slide, 0)),
                           Premultiplied(color, placement.additive)});
    }

    // Counter-clockwise is a negative area on the screen, whose y points down.
    const int frontSign = placement.doubleSided ? 0 : (placement.mirrored ? 1 : -1);
    const bool cuts = placement.cut != Vec4(0);
    const auto isInside = [&](const Corner& corner) {
        return corner.view.z >= placement.solid.nearClip &&
               (!cuts || glm::dot(placement.cut, Vec4(corner.view, 1)) >= 0);
    };
    emitted.assign(corners.size(), kNotEmitted);
    projected.resize(corners.size());
    isProjected.assign(corners.size(), false);
    triangles.clear();
    const std::vector<int>& indices = part.indices;
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const Corner* triangle[3] = {&corners[indices[first]], &corners[indices[first + 1]],
                                     &corners[indices[first + 2]]};
        const int inside = isInside(*triangle[0]) + isInside(*triangle[1]) + isInside(*triangle[2]);
        if (inside == 0) continue;
        if (inside < 3) {
            AddClipped(geometry, triangle, placement, frontSign);
            continue;
        }
        // Projected first, and kept in the geometry only once a triangle that faces the viewer uses it.
        const Vertex* seen[3];
        for (int i = 0; i < 3; ++i) {
            const int at = indices[first + i];
            if (!isProjected[at]) projected[at] = Project(*triangle[i], placement);
            isProjected[at] = true;
            seen[i] = &projected[at];
        }
        if (!FacesViewer(seen[0]->position, seen[1]->position, seen[2]->position, frontSign)) continue;
        uint32_t kept[3];
        for (int i = 0; i < 3; ++i) {
            uint32_t& index = emitted[indices[first + i]];
            if (index == kNotEmitted) {
                index = geometry.NextVertex();
                geometry.vertices.push_back(*seen[i]);
            }
            kept[i] = index;
        }
        triangles.push_back({seen[0]->depth + seen[1]->depth + seen[2]->depth, kept[0], kept[1], kept[2]});
    }
    if (placement.translucent) std::ranges::sort(triangles, std::greater{}, &Triangle::depth);
    for (const Triangle& triangle : triangles) geometry.AddTriangle(triangle.a, triangle.b, triangle.c);
}

Vertex SolidTessellator::Project(const Corner& corner, const SolidPlacement& placement) {
    const Vec4 point = placement.projection * Vec4(corner.view, 1);
    const float near = placement.solid.nearClip;
    const float depth = IsPerspective(placement.projection)
                            ? 1 - near / std::max(corner.view.z, near)
                            : Clamp01((corner.view.z - near) / kOrthographicDepth);
    return {Vec2(point) / point.w, corner.uv, corner.color, {1, 0}, depth};
}

void SolidTessellator::AddClipped(Geometry& geometry, const Corner* triangle[3],
                                  const SolidPlacement& placement, int frontSign) {
    Corner polygon[kMostClippedCorners + 1];
    int count = 3;
    for (int i = 0; i < 3; ++i) polygon[i] = *triangle[i];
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
            const float t = fromDistance / (fromDistance - toDistance);
            kept[keptCount++] = {Lerp(from.view, to.view, t), Lerp(from.uv, to.uv, t),
                                 Lerp(from.color, to.color, t)};
        }
        count = keptCount;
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
    for (int i = 2; i < count; ++i) {
        if (!FacesViewer(pieces[0].position, pieces[i - 1].position, pieces[i].position, frontSign)) continue;
        if (!std::exchange(added, true))
            geometry.vertices.insert(geometry.vertices.end(), pieces, pieces + count);
        const float depth = pieces[0].depth + pieces[i - 1].depth + pieces[i].depth;
        triangles.push_back({depth, first, first + i - 1, first + i});
    }
}

bool SolidTessellator::FacesViewer(Vec2 a, Vec2 b, Vec2 c, int frontSign) {
    const float area = Area(a, b, c);
    return std::abs(area) > kEdgeOn && area * static_cast<float>(frontSign) >= 0;
}

} // namespace engine
