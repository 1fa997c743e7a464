#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"

namespace engine {

void MeshRenderer::Record(DrawList& list, const CameraView& view) const {
    const Mat4 toView = view.worldToView * object.WorldMatrix();
    const MeshPaint paint = material.Resolved();
    if (places.empty()) return list.AddMesh({mesh, toView, view.projection, paint});
    for (const Vec3 place : places)
        list.AddMesh({mesh, glm::translate(toView, place), view.projection, paint});
}

} // namespace engine
