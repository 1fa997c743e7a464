/*
 * Builds mesh parts from 2D outlines and profiles. Outlines are brought to counter-clockwise order
 * where a shape needs an outside, then placed as rings of vertices that are stitched together by
 * index. Corresponding points must therefore sit at the same place in both rings. Picture
 * coordinates come last, once all vertices are there to measure.
 */
#include "engine/render/mesh_builders.h"

#include <algorithm>

#include "engine/math/bounding.h"
#include "engine/math/polygon.h"

namespace engine {
namespace {

constexpr Vec3 kTowardsViewer{0, 0, -1};

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

std::vector<Vec2> CounterClockwise(std::span<const Vec2> outline) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    // Mitre takes the right of each edge as outside, which holds only in this order.
    if (SignedArea(points) < 0) std::ranges::reverse(points);
    return points;
}

/// How a corner of a counter-clockwise outline moves when its edges move outwards by one unit.
Vec2 Mitre(std::span<const Vec2> points, size_t i) {
    const Vec2 before = RightOf(points[(i + points.size() - 1) % points.size()], points[i]);
    const Vec2 after = RightOf(points[i], points[(i + 1) % points.size()]);
    // At a square's corner the normals (1, 0) and (0, 1) give (1, 1), moving both edges by one.
    // The floor of 0.25 keeps a sharp spike's corner from shooting far out; its edges then move by
    // less than one.
    return (before + after) / std::max(1 + glm::dot(before, after), 0.25f);
}

/// Makes the triangles that meet on the axis share one vertex there, so that no seams show.
void WeldRing(MeshPart& part, int first, int count) {
    for (int& index : part.indices) {
        // The ring's other vertices stay in the part, unindexed, so later rings keep their
        // numbers.
        if (index > first && index < first + count) index = first;
    }
}

void MapPictureOverFront(MeshPart& part) {
    Bounds2 box = kNoBounds;
    for (const MeshVertex& vertex : part.vertices) {
        Include(box, Vec2(vertex.position));
    }
    if (box.IsEmpty()) return;
    for (MeshVertex& vertex : part.vertices) {
        // The y axis is flipped because uv starts at the top left: in a box from (-1, -1) to (1,
        // 1), the vertex (-1, 1) gets (0, 0).
        vertex.uv = Vec2(vertex.position.x - box.min.x, box.max.y - vertex.position.y) / box.Size();
    }
}

} // namespace

Vec2 UnitOrZero(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-9f ? v / length : Vec2(0);
}

Vec2 RightOf(Vec2 from, Vec2 to) {
    // From (0, 0) to (1, 0) this is (0, -1), the outer side of a counter-clockwise outline.
    return UnitOrZero({to.y - from.y, from.x - to.x});
}

void JoinRings(MeshPart& part, int first, int second, int count) {
    const auto apart = [&](int a, int b) { return part.vertices[a].position != part.vertices[b].position; };
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        // Each step makes a quad of two triangles, leaving out one whose ring edge has no length.
        // Where a ring has shrunk to a point, one triangle per step remains. Positions are
        // compared because such a ring still has `count` separate vertices.
        if (apart(second + i, second + next)) {
            part.indices.insert(part.indices.end(), {first + i, second + i, second + next});
        }
        if (apart(first + i, first + next)) {
            part.indices.insert(part.indices.end(), {first + i, second + next, first + next});
        }
    }
}

std::vector<Vec2> CircleOutline(float radius, int segments) {
    std::vector<Vec2> points;
    for (int i = 0; i < segments; ++i) points.push_back(radius * Direction(2 * kPi * i / segments));
    return points;
}

std::vector<Vec2> RoundedRectOutline(Vec2 size, float radius, int segmentsPerCorner) {
    // A 4 by 2 rectangle asked for a radius of 3 gets 1, which makes a pill.
    radius = std::min({radius, size.x / 2, size.y / 2});
    const float samePoint = 1e-5f * size.x;
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 center = (size / 2.0f - radius) * glm::sign(Direction((corner + 0.5f) * kPi / 2));
        for (int step = 0; step <= segmentsPerCorner; ++step) {
            const float quarters = corner + static_cast<float>(step) / segmentsPerCorner;
            const Vec2 point = center + radius * Direction(quarters * kPi / 2);
            // With a radius of 0 all steps of a corner coincide and one point is kept. In a pill
            // the arcs at each end meet in a shared point, which is also kept once.
            if (points.empty() || glm::distance(point, points.back()) > samePoint) points.push_back(point);
        }
    }
    // The last arc can end where the first began, so the closing point needs its own check.
    if (glm::distance(points.front(), points.back()) <= samePoint) points.pop_back();
    return points;
}

std::vector<Vec2> InsetOutline(std::span<const Vec2> outline, float distance) {
    const std::vector<Vec2> points = CounterClockwise(outline);
    std::vector<Vec2> inset;
    for (size_t i = 0; i < points.size(); ++i) inset.push_back(points[i] - Mitre(points, i) * distance);
    return inset;
}

MeshPart FlatPolygon(std::span<const Vec2> outline, Color color) {
    // The indices refer to the outline in its given order, so the vertices must follow that order.
    MeshPart part{.indices = Triangulate(outline)};
    for (const Vec2 point : outline) part.vertices.push_back({.position = {point, 0}, .color = color});
    MapPictureOverFront(part);
    return part;
}

MeshPart PolygonBorder(std::span<const Vec2> outline, float width, Color color) {
    MeshPart part;
    // The inner ring comes first because JoinRings expects the second to lie outside.
    for (const float inset : {width, 0.0f}) {
        for (const Vec2 point : InsetOutline(outline, inset)) {
            part.vertices.push_back({.position = {point, 0}, .color = color});
        }
    }
    const int count = static_cast<int>(outline.size());
    JoinRings(part, 0, count, count);
    return part;
}

MeshPart ExtrudedPolygon(std::span<const Vec2> outline, float depth, float bevel) {
    const std::vector<Vec2> points = CounterClockwise(outline);
    const int count = static_cast<int>(points.size());
    MeshPart part{.indices = Triangulate(points)};
    const std::vector<int> face = part.indices;
    const auto addRing = [&](float inset, float z, std::optional<Vec3> normal) {
        for (int i = 0; i < count; ++i) {
            const Vec2 mitre = Mitre(points, i);
            part.vertices.push_back(
                {{points[i] - mitre * inset, z}, normal.value_or(Vec3(UnitOrZero(mitre), 0))});
        }
        return static_cast<int>(part.vertices.size()) - count;
    };

    // This ring must come first: the face's indices count from 0 and point straight into it.
    const int front = addRing(bevel, 0, kTowardsViewer);
    // Its normals point sideways while the front ring's face the viewer, so shading blends across
    // the bevel. Without a bevel the two rings coincide but stay unjoined, leaving a sharp edge.
    const int shoulder = addRing(0, bevel, std::nullopt);
    if (bevel > 0) JoinRings(part, front, shoulder, count);
    JoinRings(part, shoulder, addRing(0, depth, std::nullopt), count);
    // The back repeats the side's last ring because it needs normals of its own.
    const int back = addRing(0, depth, -kTowardsViewer);
    // Running through the face backwards reverses its winding, so it faces away from the viewer.
    for (auto index = face.rbegin(); index != face.rend(); ++index) part.indices.push_back(back + *index);
    MapPictureOverFront(part);
    return part;
}

MeshPart Lathe(std::span<const Vec2> profile, int segments, float creaseDegrees) {
    MeshPart part;
    std::vector<int> ringsOnAxis;
    const auto addRing = [&](Vec2 point, Vec2 normal) {
        const int first = static_cast<int>(part.vertices.size());
        if (point.x == 0) {
            ringsOnAxis.push_back(first);
            // The vertices here are welded into one later, so they must agree on a normal along
            // the axis.
            normal = {0, normal.y < 0 ? -1 : 1};
        }
        for (const Vec2 outwards : CircleOutline(1, segments)) {
            part.vertices.push_back({{outwards * point.x, point.y}, {outwards * normal.x, normal.y}});
        }
        return first;
    };

    int ring = -1;
    for (size_t i = 1; i < profile.size(); ++i) {
        const Vec2 normal = RightOf(profile[i - 1], profile[i]);
        const Vec2 following = i + 1 < profile.size() ? RightOf(profile[i], profile[i + 1]) : normal;
        // For the profile (0, 0), (1, 0), (1, 1) the normals are (0, -1) and (1, 0). Their dot
        // product of 0 is below cos 60 = 0.5, so the edge at (1, 0) is sharp.
        const bool smooth = glm::dot(normal, following) >= std::cos(Radians(creaseDegrees));
        if (ring < 0) ring = addRing(profile[i - 1], normal);
        const int nextRing = addRing(profile[i], smooth ? UnitOrZero(normal + following) : normal);
        JoinRings(part, ring, nextRing, segments);
        // After a sharp edge the next stretch starts a second ring at the same place with its own
        // normal; a smooth one shares this ring and its averaged normal.
        ring = smooth ? nextRing : -1;
    }
    // Welding waits until all rings are joined, as it only rewrites indices already there.
    for (const int first : ringsOnAxis) WeldRing(part, first, segments);
    MapPictureOverFront(part);
    return part;
}

} // namespace engine
