#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"

namespace engine {

Vec3 MeshRenderer::WorldSize() const {
    if (!mesh) return Vec3(0);
    const Vec3 local = mesh->Max() - mesh->Min();
    Vec3 size{0};
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(object.WorldMatrix()[axis])) * local[axis];
    return size;
}

void MeshRenderer::Record(DrawList& list, const CameraView& view) const {
    list.AddMesh({mesh, view.worldToView * object.WorldMatrix(), view.projection, material.Resolved()});
}

} // namespace engine
