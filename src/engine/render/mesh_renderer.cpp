#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"

namespace engine {

void MeshRenderer::Record(DrawList& list, const CameraView& view) const {
    list.AddMesh({mesh, view.worldToView * object.WorldMatrix(), view.projection, material.Resolved()});
}

} // namespace engine
