#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class Body3D;
class Ragdoll;
} // namespace engine

namespace game {

/// Switches a body between its animator and physics. Switched on, the bones fall freely for 3 s and
/// then freeze where they lie; switched off, they go back to the pose they had when it was switched on.
class RagdollController : public Component {
public:
    static constexpr float kFreezeSeconds = 3;

    /// The bones must be listed before the controller is created.
    explicit RagdollController(bool active = false) : active(active) {}

    void OnCreate() override;

    void SetRagdollActive(bool isActive);

    bool Active() const { return active; }
    const std::vector<Ref<Body3D>>& RagdollRigidbodies() const { return ragdollRigidbodies; }
    Animator* GetAnimator() const;
    Body3D* Hip() const;
    Body3D* Head() const;
    /// A figure's ragdoll, whose parts become the bones: it falls at the speeds the figure moved at.
    void UseRagdoll(Ragdoll& ragdoll);
    Ragdoll* FigureRagdoll() const;

    /// Whether the freeze has come: the bones are fixed where they fell and collide no more.
    bool IsFrozen() const { return isFrozen; }

    std::vector<Ref<Body3D>> ragdollRigidbodies;
    /// The one on the controller's own object when left empty.
    Ref<Animator> animator;
    Ref<Body3D> hip;
    Ref<Body3D> head;
    Vec3 DefaultLocalPosition{0};
    Quat DefaultLocalRotation = kNoRotation;

private:
    Routine Freeze();

    Ref<Ragdoll> figure;
    bool active;
    bool isFrozen = false;
    std::vector<Vec3> cachedPositions;
    std::vector<Quat> cachedRotations;
};

} // namespace game
