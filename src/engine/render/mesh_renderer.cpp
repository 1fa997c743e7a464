#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// The plane in the camera's coordinates that keeps the part of the mesh that "_Progress" lets stand, or
/// nothing if none stands.
std::optional<Vec4> RisenPart(const Material& material, const Mesh& mesh, const Mat4& toWorld,
                              const Mat4& worldToView) {
    if (!material.HasFloat(Material::kProgress)) return Vec4(0);
    float bottom = INFINITY;
    float top = -INFINITY;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local = glm::mix(mesh.Min(), mesh.Max(), glm::bvec3(corner & 1, corner & 2, corner & 4));
        const float y = (toWorld * Vec4(local, 1)).y;
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    const float progress = material.GetFloat(Material::kProgress);
    if (progress >= 1) return Vec4(0);
    if (!(progress > 0)) return std::nullopt;
    const float height = material.GetFloat(Material::kHeight, top - bottom);
    // Below the height reached; a plane's coordinates follow points by the inverse transpose.
    const Vec4 inWorld(0, -1, 0, bottom + progress * height);
    return glm::transpose(glm::inverse(worldToView)) * inWorld;
}

} // namespace

void MeshRenderer::Record(DrawList& list, const CameraView& view) const {
    if (!mesh) return;
    const Mat4 toWorld = object.WorldMatrix();
    const Mat4 toView = view.worldToView * toWorld;
    const MeshPaint paint = material.Resolved(Time::Elapsed());
    if (places.empty()) {
        const std::optional<Vec4> cut = RisenPart(material, *mesh, toWorld, view.worldToView);
        if (cut) list.AddMesh({mesh, toView, view.projection, paint, *cut});
        return;
    }
    for (const Vec3 place : places) {
        const std::optional<Vec4> cut =
            RisenPart(material, *mesh, glm::translate(toWorld, place), view.worldToView);
        if (cut) list.AddMesh({mesh, glm::translate(toView, place), view.projection, paint, *cut});
    }
}

} // namespace engine
