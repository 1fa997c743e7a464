#pragma once

#include <memory>

#include "core/states/fsm.h"
#include "engine/physics/physics_3d.h"

namespace game {

/// A kill zone: a trigger that takes the player who walks in. While the game gets ready or revives, its
/// blocker (a wall that keeps the figures out while nobody plays) is put on the default layer, and back on
/// its own layer afterwards.
class ZombieDisabler : public Component {
public:
    /// Moves the blocker to the default layer for as long as its state runs.
    class ObstacleHandler : public FSMAction {
    public:
        ObstacleHandler(FSMState& owner, Ref<Collider3D> blocker, LayerMask mask);

        void OnEnter() override;
        void OnExit() override;

    private:
        Ref<Collider3D> blocker;
        LayerMask mask;
    };

    /// May stay empty: the zone then only kills.
    Ref<Collider3D> blocker;
    /// The blocker's own layer, one bit of it.
    LayerMask blockerMask = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    /// The player who comes in dies with no killer; a player with health takes one hit instead, once each
    /// time it walks in. Any other figure passes unharmed.
    void OnTriggerEnter(Collider3D& other);

    /// The layer that the mask names: its highest bit, or -1 for none.
    static int MaskLayer(LayerMask mask);

private:
    std::unique_ptr<ObstacleHandler> preStartHandler;
    std::unique_ptr<ObstacleHandler> reviveHandler;
};

} // namespace game
