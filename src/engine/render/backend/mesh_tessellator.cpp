/*
 * Turns a mesh into screen triangles inside a `Geometry`, one part at a time. `AddVertices`
 * projects and colours the vertices, `FindVisible` picks and sorts the triangles, and
 * `AddTriangles` emits them with a soft fringe along the silhouette. The steps share scratch
 * arrays that describe the current part only, so they must run in this order.
 */
#include "engine/render/backend/mesh_tessellator.h"

#include <algorithm>

#include "engine/render/backend/lighting.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// Twice the area, in pixels, below which a triangle counts as seen edge-on.
constexpr float kEdgeOn = 2e-3f;

} // namespace

void MeshTessellator::Add(Geometry& geometry, const Mesh& mesh, const MeshPlacement& placement) {
    // Counter-clockwise is a negative area on the screen, whose y points down.
    const int frontSign = placement.doubleSided ? 0 : (placement.mirrored ? 1 : -1);
    for (size_t i = 0; i < mesh.Parts().size(); ++i) {
        const MeshPart& part = mesh.Parts()[i];
        const uint32_t firstVertex = geometry.NextVertex();
        AddVertices(geometry, part, placement);
        // The pointer is taken after `AddVertices`, which may reallocate the vertices.
        FindVisible(geometry.vertices.data() + firstVertex, part.indices, frontSign);
        AddTriangles(geometry, firstVertex, part, mesh.Neighbours(i));
    }
}

void MeshTessellator::AddVertices(Geometry& geometry, const MeshPart& part, const MeshPlacement& placement) {
    using Lighting = MeshPlacement::Lighting;
    vertexDepths.clear();
    for (const MeshVertex& vertex : part.vertices) {
        Vec2 uv = vertex.uv;
        Color color = placement.color * vertex.color;
        if (placement.lighting != Lighting::None) {
            Vec3 normal = placement.toViewNormal * vertex.normal;
            // The lower limit keeps a zero normal at zero instead of dividing by zero.
            normal /= std::max(glm::length(normal), 1e-20f);
            // Positive z points away from the viewer, so the back of a double-sided surface is lit
            // as if it were a front.
            if (placement.doubleSided && normal.z > 0) normal = -normal;
            if (placement.lighting == Lighting::ByLitBall) uv = LitBallUv(normal);
            if (placement.lighting == Lighting::ByVertex) color = Shade(color, normal);
        }
        const Vec4 point = placement.toScreen * Vec4(vertex.position, 1);
        // NAN marks a corner too near the camera. It carries through the sum in `FindVisible`, so
        // one such corner drops the whole triangle.
        vertexDepths.push_back(point.w < MeshPlacement::kNearestW ? NAN : point.z);
        geometry.vertices.push_back({Vec2(point) / std::max(point.w, MeshPlacement::kNearestW),
                                     placement.region.At(uv), Premultiplied(color, placement.additive)});
    }
}

void MeshTessellator::FindVisible(const Vertex* vertices, const std::vector<int>& corners, int frontSign) {
    facings.assign(corners.size() / 3, 0);
    visible.clear();
    for (int triangle = 0; triangle < std::ssize(facings); ++triangle) {
        const int* corner = &corners[3 * triangle];
        const Vec2 u = vertices[corner[1]].position - vertices[corner[0]].position;
        const Vec2 v = vertices[corner[2]].position - vertices[corner[0]].position;
        // Twice the signed area: corners (0, 0), (0, 10), (10, 0) give -100, which is
        // counter-clockwise on the screen.
        const float area = u.x * v.y - u.y * v.x;
        const float depth = vertexDepths[corner[0]] + vertexDepths[corner[1]] + vertexDepths[corner[2]];
        // Written as a negated comparison so that a NAN area is dropped too. A `frontSign` of zero
        // makes the product zero, which keeps both sides.
        if (!(std::abs(area) > kEdgeOn) || area * frontSign < 0 || std::isnan(depth)) continue;
        facings[triangle] = area < 0 ? -1 : 1;
        visible.push_back({depth, triangle});
    }
    // Farthest first, so nearer triangles paint over farther ones. The sum of three depths orders
    // them as their average would. NANs are already gone; they would break the sort's ordering.
    std::ranges::sort(visible, std::greater{}, &VisibleTriangle::depth);
}

void MeshTessellator::AddTriangles(Geometry& geometry, uint32_t firstVertex, const MeshPart& part,
                                   const std::vector<int>& neighbours) {
    const std::vector<int>& corners = part.indices;
    std::vector<Vertex>& vertices = geometry.vertices;
    const auto vertexAt = [&](int edge) { return firstVertex + corners[edge]; };
    // Every vertex on the rim gets a clear twin, whose position first sums the outward normals of its edges.
    twins.assign(vertexDepths.size(), 0);
    const auto pushTwin = [&](int edge, Vec2 outwards) {
        uint32_t& twin = twins[corners[edge]];
        // Zero can mean "none" because the part's own vertices come before any twin.
        if (twin == 0) {
            twin = geometry.NextVertex();
            vertices.push_back({Vec2(0), vertices[vertexAt(edge)].uv, Vec4(0)});
        }
        vertices[twin].position += outwards;
        return twin;
    };

    for (const auto [depth, triangle] : visible) {
        const int first = 3 * triangle;
        geometry.AddTriangle(vertexAt(first), vertexAt(first + 1), vertexAt(first + 2));
        if (!part.fringed) continue;
        for (int edge = first; edge < first + 3; ++edge) {
            // An edge is inside the surface if its neighbour faces the same way. With no
            // neighbour, or one hidden or turned the other way, it is on the rim.
            if (neighbours[edge] >= 0 && facings[neighbours[edge]] == facings[triangle]) continue;
            const int next = first + (edge + 1) % 3;
            // Copies, since `pushTwin` may reallocate the vertices.
            const Vertex from = vertices[vertexAt(edge)];
            const Vertex to = vertices[vertexAt(next)];
            if (from.color == Vec4(0) && to.color == Vec4(0)) continue;
            // The length is not zero: a triangle with two equal corners has no area and was left
            // out.
            const Vec2 along = glm::normalize(to.position - from.position);
            // For the example in `FindVisible`, the edge down from (0, 0) to (0, 10) gives (-1,
            // 0), away from the triangle.
            const Vec2 outwards = Vec2(along.y, -along.x) * static_cast<float>(facings[triangle]);
            const uint32_t fromTwin = pushTwin(edge, outwards);
            // The fringe directly follows its triangle, so nearer triangles drawn later cover it.
            geometry.AddQuad(vertexAt(edge), vertexAt(next), pushTwin(next, outwards), fromTwin);
        }
    }
    for (size_t i = 0; i < twins.size(); ++i) {
        if (twins[i] == 0) continue;
        const Vec2 sum = vertices[twins[i]].position;
        // Moves each adjoining edge out by one pixel: normals (1, 0) and (0, 1) sum to (1, 1), and
        // 2 * (1, 1) / 2 is (1, 1). The lower limit on the divisor keeps sharp corners within two
        // pixels.
        const Vec2 mitre = 2.0f * sum / std::max(glm::dot(sum, sum), 1.0f);
        vertices[twins[i]].position = vertices[firstVertex + i].position + mitre;
    }
}

} // namespace engine
