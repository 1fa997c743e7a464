#pragma once

#include <map>
#include <vector>

#include "puzzle/physics/physic_mechanic.h"

namespace engine {
class Collider2D;
}

namespace game {

class MoveCommand;

/// The physics of every flat board.
class Physic2DMechanics final : public Component, public IPhysicMechanic {
public:
    /// Stands in for a pin, in both holes, while it is on its way from one to the other.
    static Template VirtualScrewTemplate();

    void OnStart() override;
    void OnDestroy() override;

    void InvokeCommandHandler(ICommand& command);
    void CompleteCommandHandler(ICommand& command) override;
    void UndoCommandHandler(ICommand& command) override;

    void CheckReleaseRing(Vec3 point, int layerRing) override;
    void CheckFixedRing(Vec3 point) override;

    bool Raycast(const Ray& ray, Object*& hitObject, float distance, LayerMask mask) const override;
    bool SphereCheck(Vec3 point, Object*& hitObject, float radius, LayerMask mask) const override;
    bool CheckHole(Vec3 point) const override;
    bool CheckScrew(Vec3 point) const override;
    bool CheckActiveScrew(Vec3 point) const override;

    /// Between a pin and the bars and chains whose rings the last release or fix found.
    void IgnoreCollisionLinkAndItsBolt(Collider2D& bolt) const { SetIgnored(bolt, true); }
    void UnignoreCollisionLinkAndItsBolt(Collider2D& bolt) const { SetIgnored(bolt, false); }

private:
    using Markers = std::map<const ICommand*, Ref<Object>>;

    void SpawnVirtualScrew(const MoveCommand& command);
    void FindRings(Vec3 point, int layer);
    void SetIgnored(Collider2D& bolt, bool ignore) const;
    void MoveHold(Collider2D& bolt, Vec3 from, int fromLayer, Vec3 to);

    /// What the last release or fix found.
    std::vector<Ref<Collider2D>> checkColliders;
    Markers DicEndVirtualScrew;
    Markers DicBeginVirtualScrew;
};

} // namespace game
