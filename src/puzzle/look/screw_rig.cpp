/*
 * Builds the nested objects that draw one screw and later changes how the model at their end looks
 * and is turned. The constructor assigns no mesh or material, so Show has to follow it.
 */
#include "puzzle/look/screw_rig.h"

#include "engine/render/flat_renderers.h"
#include "engine/render/mesh_renderer.h"
#include "puzzle/level/layout.h"
#include "puzzle/look/flat_looks.h"

namespace game {
namespace {

Renderer& AddShadow(Object& axis) {
    // The inverse cancels the turn of the axis, so the shadow lies flat to the viewer. The offset
    // goes through it as well, which keeps its -0.02 pointing down the screen rather than along
    // the shank.
    const Quat facingViewer = glm::inverse(ScrewRig::IntoBoard());
    Object& shadow = axis.CreateChild("Shadow");
    shadow.SetLocalRotation(facingViewer).SetLocalPosition(facingViewer * Vec3(0.004f, -0.02f, 0.001f));
    return shadow.Add<RoundedRectRenderer>(
        Vec2(2 * layout::kScrewRadius),
        RoundedRectPaint{.tint = kBoardInk.WithAlpha(0.32f), .radius = 1, .softness = 0.03f});
}

} // namespace

ScrewRig::ScrewRig(Object& axis)
    : tilt(axis.SetRotation(IntoBoard()).CreateChild("Tilt")),
      spin(tilt.CreateChild("Spin")),
      lift(spin.CreateChild("Lift")),
      model(lift.CreateChild("Model").Add<MeshRenderer>()),
      shadow(AddShadow(axis)) {
    SetTwist(0);
}

Quat ScrewRig::IntoBoard() {
    return FromEuler({0, 0, 180}) * FromEuler({90, 0, 0});
}

void ScrewRig::Show(const ScrewLook& look) const {
    model.mesh = ScrewMesh(look);
    model.material = ScrewMaterial(look);
}

void ScrewRig::SetTwist(float degrees) const {
    // Undoing IntoBoard first makes the twist a plain turn about the line of sight while the
    // pivots above are at rest.
    model.object.SetLocalRotation(glm::inverse(IntoBoard()) * FromEuler({0, 0, degrees}));
}

} // namespace game
