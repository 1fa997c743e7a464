/*
 * Records a flat quad on the ground below an object, stretched to the patch's width and length.
 * Record starts from SortingPoint, so the patch is sorted by the same ground point that it is
 * placed over, and all shadows share one mesh.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// The square round a disc of radius 1 in the xz plane, which the paint's soft disc fills.
MeshPtr BlobMesh() {
    static const MeshPtr mesh = [] {
        MeshPart part{.indices = {0, 1, 2, 0, 2, 3}, .fringed = false};
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            part.vertices.push_back(
                {.position = {2 * corner.x - 1, 0, 2 * corner.y - 1}, .normal = {0, 1, 0}, .uv = corner});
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
    // Only the heading of the object's z axis counts, so the patch stays flat when the object tips
    // over.
    const Vec3 forward = object.Rotation() * Vec3(0, 0, 1);
    const float yaw = std::atan2(forward.x, forward.z);
    Mat4 toWorld = glm::translate(Mat4(1), SortingPoint() + Vec3(0, lift, 0));
    toWorld = glm::rotate(toWorld, yaw, Vec3(0, 1, 0));
    // The mesh spans -1 to 1, so a size of 3 needs a scale of 1.5.
    toWorld = glm::scale(toWorld, Vec3(size.x / 2, 1, size.y / 2));
    const MeshPaint paint{
        .color = color.WithAlpha(color.a * darkness), .lit = false, .doubleSided = true, .softDisc = true};
    list.AddMesh({BlobMesh(), view.worldToView * toWorld, view.projection, paint});
}

} // namespace engine
