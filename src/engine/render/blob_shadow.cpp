#include "engine/render/blob_shadow.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// A disc of radius 1 in the xz plane: dark in the middle, clear at the rim.
MeshPtr BlobMesh() {
    constexpr int kSegments = 12;
    constexpr struct {
        float radius;
        float alpha;
    } kRings[] = {{0.5f, 0.85f}, {1, 0}};
    static const MeshPtr mesh = [&] {
        MeshPart part{.fringed = false};
        part.vertices.push_back({.normal = {0, 1, 0}});
        for (const auto [radius, alpha] : kRings) {
            for (int i = 0; i < kSegments; ++i) {
                const float angle = 2 * kPi * static_cast<float>(i) / kSegments;
                part.vertices.push_back({.position = Vec3(std::cos(angle), 0, std::sin(angle)) * radius,
                                         .normal = {0, 1, 0},
                                         .color = kWhite.WithAlpha(alpha)});
            }
        }
        for (int i = 0; i < kSegments; ++i) {
            const int next = (i + 1) % kSegments;
            part.indices.insert(part.indices.end(), {0, 1 + next, 1 + i});
            for (int ring = 1; ring < std::ssize(kRings); ++ring) {
                const int inner = 1 + (ring - 1) * kSegments;
                const int outer = inner + kSegments;
                part.indices.insert(part.indices.end(), {inner + i, inner + next, outer + next, inner + i,
                                                         outer + next, outer + i});
            }
        }
        return MakeMesh({std::move(part)});
    }();
    return mesh;
}

} // namespace

BlobShadow::BlobShadow(Vec2 size, float darkness) : size(size), darkness(darkness) {
    sortingOrder = -1;
}

Vec3 BlobShadow::SortingPoint() const {
    const Vec3 at = object.Position();
    return {at.x, groundHeight, at.z};
}

void BlobShadow::Record(DrawList& list, const CameraView& view) const {
    const Vec3 forward = object.Rotation() * Vec3(0, 0, 1);
    const float yaw = std::atan2(forward.x, forward.z);
    Mat4 toWorld = glm::translate(Mat4(1), SortingPoint() + Vec3(0, lift, 0));
    toWorld = glm::rotate(toWorld, yaw, Vec3(0, 1, 0));
    toWorld = glm::scale(toWorld, Vec3(size.x / 2, 1, size.y / 2));
    const MeshPaint paint{.color = color.WithAlpha(color.a * darkness), .lit = false, .doubleSided = true};
    list.AddMesh({BlobMesh(), view.worldToView * toWorld, view.projection, paint});
}

} // namespace engine
