#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace engine {
class CircleCollider2D;
}

namespace game {

/// Knows a level's pins, bars, chains and holes: sets up what passes through what, and breaks things off for
/// the boosters. A level of the main puzzle has one too, with its plates as bars and neither pins nor holes.
class WorldAPI : public Component {
public:
    static constexpr float kHoleRadius = 0.1567603f;

    void OnStart() override;
    void OnFixedUpdate() override;

    // Set by the level.

    std::vector<Ref<Object>> AllPins;
    /// The bars and chains whose fall wins a pin level.
    std::vector<Ref<Object>> AllChains;
    /// The bars and chains that take part in the collision set-up.
    std::vector<Ref<Object>> allPhysicChains;
    std::vector<Ref<Object>> holes;

    int ChainCount() const { return static_cast<int>(AllChains.size()); }
    /// The z of a link layer; later layers are in front.
    static float GetDepthOfLayer(int layer);

    /// Gives each hole a collider, and lets a pin and what it holds pass through one another.
    void SetupHoles2D();
    /// Bars collide with bars, but a chain with no other bar or chain.
    void SetupChains2D();
    static void IgnoreCollisionChain(const Object& first, const Object& second);
    /// For a 3D level: a hole has a collider exactly when a pin stands before it.
    void SetupHoles();
    /// These two make holes easier to hit while a pin is lifted, in the daily challenge only.
    void EnlargeHoleCollider();
    void ReduceHoleCollider();
    /// Sets the holes up again once every piece is back, before a step in which the pin could strike them.
    void OnUndoCommand();
    /// Hides everything but the pins.
    void DisableAll();

    void AutoBreakOffAtStartLevel();
    /// Draws `count` times, so that repeats break fewer.
    void RemoveRandomBarChain(int count);
    void RemoveBarChain(Object& bar, Vec3 position);
    void SpawnCloneParticle(const Object& link, Vec3 position);
    /// Queues the pin's removal.
    void RemoveBolt(Object& pin);

    /// They follow the destination if it moves.
    void MoveAllBoltsToTransform(Object& destination, float duration);
    void HideAllScrews();

private:
    void SetHoleRadius(float radius);
    Routine FlyPins(Ref<Object> destination, float duration);

    std::vector<Ref<CircleCollider2D>> holeColliders;
    bool isHoleSetupDue = false;
};

} // namespace game
