#include "puzzle/look/covered_mark.h"

#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/level/layout.h"
#include "puzzle/look/screw_mesh.h"
#include "puzzle/physics/physic_helper.h"
#include "puzzle/physics/physic_mechanic.h"

namespace game {
namespace {

/// Well under a head's, so that it is never taken for a free screw.
constexpr float kRadius = layout::kScrewRadius * 0.56f;
/// Slow enough that a plate falling past does not make it flash.
constexpr float kFadeSeconds = 0.2f;
/// Every screw asks the physics, so they do not ask in every frame.
constexpr int kFramesPerLook = 6;
/// In front of the plate, but behind the plate's own screws and what they carry.
constexpr float kHeightOverPlate = 0.002f;

const MeshPtr& MarkMesh(bool isStar) {
    static const MeshPtr round = MakeMesh({FlatPolygon(CircleOutline(kRadius, 20))});
    static const MeshPtr star = MakeMesh({FlatPolygon(StarOutline(kRadius * 1.1f))});
    return isStar ? star : round;
}

} // namespace

CoveredMark::CoveredMark(const BroxScrew& screw)
    : screw(screw),
      spot(object.SetRotation(kNoRotation)
               .Add<MeshRenderer>(MarkMesh(screw.IsStar()), Material::Unlit(kClear))) {
    spot.SetEnabled(false);
}

Object* CoveredMark::Cover() const {
    const IPhysicMechanic* physics = IPhysicMechanic::Current();
    if (!physics || screw.IsScrewInBlock || !screw.isActiveVisualComboDash) return nullptr;
    const Vec3 at = screw.object.Position();
    Object* hit = nullptr;
    physics->SphereCheck(at, hit, layout::kCoverRadius, PhysicHelper::GetLinkMask());
    return hit && hit->Position().z < at.z ? hit : nullptr;
}

void CoveredMark::OnLateUpdate() {
    if (Time::Frame() % kFramesPerLook == 0) plate = Cover();
    if (plate) object.SetPosition({Vec2(screw.object.Position()), plate->Position().z - kHeightOverPlate});
    const float step = Time::UnscaledDelta() / kFadeSeconds;
    opacity = screw.IsScrewInBlock ? 0 : Clamp01(opacity + (plate ? step : -step));
    spot.material.color = screw.color.WithAlpha(opacity);
    spot.SetEnabled(opacity > 0);
}

} // namespace game
