#pragma once

#include "puzzle/physics/physic_mechanic.h"

namespace game {

/// The physics of a board of 3D rings. It has no test for holes or screws: those throw std::logic_error.
class PhysicMechanics final : public Component, public IPhysicMechanic {
public:
    void OnStart() override;

    void CompleteCommandHandler(ICommand& command) override;
    void UndoCommandHandler(ICommand& command) override;

    void CheckReleaseRing(Vec3 point, int layerRing) override;
    void CheckFixedRing(Vec3 point) override;

    bool Raycast(const Ray& ray, Object*& hitObject, float distance, LayerMask mask) const override;
    /// Looks along a thin column towards the viewer whatever the radius, and names no object.
    bool SphereCheck(Vec3 point, Object*& hitObject, float radius, LayerMask mask) const override;
    bool CheckHole(Vec3 point) const override;
    bool CheckScrew(Vec3 point) const override;
    bool CheckActiveScrew(Vec3 point) const override;

    static void EnableHoleCollider(const Object& hole);
    static void DisableHoleCollider(const Object& hole);
};

} // namespace game
