#include <algorithm>

#include "engine/render/backend/lighting.h"
#include "engine/render/backend/tessellator.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// Triangles with a corner nearer to the camera than this are left out.
constexpr float kNearestW = 0.01f;
/// Twice the area, in pixels, below which a triangle counts as seen edge-on.
constexpr float kEdgeOn = 2e-3f;

/// Takes normals along with a transform that may stretch or mirror; they need normalising afterwards.
glm::mat3 NormalMatrix(const glm::mat3& m, float handedness) {
    return glm::mat3(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])) * handedness;
}

float Handedness(const Mat4& m) {
    return glm::determinant(glm::mat3(m)) < 0 ? -1 : 1;
}

/// The box on the screen around the mesh; nothing if it reaches behind the camera.
std::optional<Bounds2> BoxOnScreen(const Mesh& mesh, const Mat4& toScreen) {
    Bounds2 box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local = glm::mix(mesh.Min(), mesh.Max(), glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec4 point = toScreen * Vec4(local, 1);
        if (point.w < kNearestW) return std::nullopt;
        box = {glm::min(box.min, Vec2(point) / point.w), glm::max(box.max, Vec2(point) / point.w)};
    }
    return box;
}

int NextEdge(int edge) {
    return edge % 3 == 2 ? edge - 2 : edge + 1;
}

} // namespace

void Tessellator::Add(const DrawList::MeshShape& shape) {
    const Mat4 toScreen = shape.projection * shape.toView;
    const Bounds2 box = BoxOnScreen(*shape.mesh, toScreen).value_or(Bounds2{Vec2(0), screen});
    if (box.Intersection({Vec2(0), screen}).IsEmpty()) return;
    AddFilled(shape.paint.fill, {shape.mesh->Min(), shape.mesh->Max()}, Affine2::OfPlane(toScreen),
              [&] { AddMesh(shape, std::max(box.Size().x, box.Size().y)); });
}

void Tessellator::AddMesh(const DrawList::MeshShape& shape, float pixelsAcross) {
    const MeshPaint& paint = shape.paint;
    const bool hasPicture = static_cast<bool>(paint.picture);
    const bool litByBall = paint.lit && !hasPicture;
    TextureRegion region = textures.White();
    if (hasPicture) {
        const Vec2 natural = paint.picture.Size();
        region = textures.Picture(paint.picture, pixelsAcross / std::max(natural.x, natural.y), false);
    } else if (litByBall) {
        region = textures.LitBall(paint.color, paint.gloss);
    }
    geometry.Use(region.texture);

    const Color color = litByBall ? kWhite.WithAlpha(paint.color.a) : paint.color;
    const Mat4 toScreen = shape.projection * shape.toView;
    const float handedness = Handedness(shape.toView);
    const glm::mat3 toViewNormal = NormalMatrix(shape.toView, handedness);
    // Counter-clockwise is a negative area on the screen, whose y points down.
    const int frontSign = paint.doubleSided ? 0 : -static_cast<int>(handedness);

    const std::vector<MeshPart>& parts = shape.mesh->Parts();
    for (size_t i = 0; i < parts.size(); ++i) {
        const uint32_t firstVertex = geometry.NextVertex();
        vertexDepths.clear();
        for (const MeshVertex& vertex : parts[i].vertices) {
            Vec2 uv = vertex.uv;
            Color shown = color * vertex.color;
            if (paint.lit) {
                Vec3 normal = toViewNormal * vertex.normal;
                normal /= std::max(glm::length(normal), 1e-20f);
                if (paint.doubleSided && normal.z > 0) normal = -normal;
                if (litByBall) uv = LitBallUv(normal);
                if (hasPicture) shown = Shade(shown, normal);
            }
            const Vec4 point = toScreen * Vec4(vertex.position, 1);
            vertexDepths.push_back(point.w < kNearestW ? NAN : point.z);
            geometry.vertices.push_back({Vec2(point) / std::max(point.w, kNearestW), region.At(uv),
                                         VertexColor(shown, paint.additive)});
        }
        AddMeshTriangles(parts[i], shape.mesh->Neighbours(i), firstVertex, frontSign);
    }
}

/// `frontSign` is the sign of the area of the triangles to draw, or zero for both.
void Tessellator::AddMeshTriangles(const MeshPart& part, const std::vector<int>& neighbours,
                                   uint32_t firstVertex, int frontSign) {
    const std::vector<int>& corners = part.indices;
    const auto vertexAt = [&](int edge) { return firstVertex + corners[edge]; };
    const auto positionAt = [&](int edge) { return geometry.vertices[vertexAt(edge)].position; };

    facings.assign(corners.size() / 3, 0);
    visible.clear();
    for (int triangle = 0; triangle < std::ssize(facings); ++triangle) {
        const int edge = 3 * triangle;
        const Vec2 u = positionAt(edge + 1) - positionAt(edge);
        const Vec2 v = positionAt(edge + 2) - positionAt(edge);
        const float area = u.x * v.y - u.y * v.x;
        if (!(std::abs(area) > kEdgeOn) || area * frontSign < 0) continue;
        const float depth =
            vertexDepths[corners[edge]] + vertexDepths[corners[edge + 1]] + vertexDepths[corners[edge + 2]];
        if (std::isnan(depth)) continue;
        facings[triangle] = area < 0 ? -1 : 1;
        visible.push_back({depth, triangle});
    }
    std::ranges::sort(visible, std::greater{}, &VisibleTriangle::depth);

    // Every vertex on the rim gets a clear twin, which first gathers the outward normals of its edges.
    const uint32_t firstTwin = geometry.NextVertex();
    fringeVertices.assign(part.vertices.size(), 0);
    const auto twinAt = [&](int edge) {
        uint32_t& twin = fringeVertices[corners[edge]];
        if (twin == 0) {
            twin = geometry.NextVertex();
            geometry.vertices.push_back({Vec2(0), geometry.vertices[vertexAt(edge)].uv, Vec4(0)});
        }
        return twin;
    };
    for (const auto [depth, triangle] : visible) {
        geometry.AddTriangle(vertexAt(3 * triangle), vertexAt(3 * triangle + 1), vertexAt(3 * triangle + 2));
        for (int edge = 3 * triangle; edge < 3 * triangle + 3; ++edge) {
            if (neighbours[edge] >= 0 && facings[neighbours[edge]] == facings[triangle]) continue;
            const int next = NextEdge(edge);
            const Vec2 along = glm::normalize(positionAt(next) - positionAt(edge));
            const Vec2 outwards = Vec2(along.y, -along.x) * static_cast<float>(facings[triangle]);
            const uint32_t from = twinAt(edge);
            const uint32_t to = twinAt(next);
            geometry.vertices[from].position += outwards;
            geometry.vertices[to].position += outwards;
            geometry.AddQuad(vertexAt(edge), vertexAt(next), to, from);
        }
    }
    for (size_t i = 0; i < fringeVertices.size(); ++i) {
        if (fringeVertices[i] < firstTwin) continue;
        Vec2& position = geometry.vertices[fringeVertices[i]].position;
        const Vec2 mitre = 2.0f * position / std::max(glm::dot(position, position), 1.0f);
        position = geometry.vertices[firstVertex + i].position + mitre;
    }
}

} // namespace engine
