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
///
/// A fallen body whose bones have all been nearly still for a moment goes to sleep before that: the bones
/// are held where they lie, still in the way of what falls on them, as a physics engine lets resting bodies
/// sleep. Left to the solver, a figure lying on the floor creeps by about a centimetre a second for ever.
class RagdollController : public Component {
public:
    static constexpr float kFreezeSeconds = 3;
    /// A bone is still below this speed, in metres a second, and this turn, in radians a second.
    static constexpr float kSleepSpeed = 0.1f;
    static constexpr float kSleepTurn = 0.5f;
    /// How long every bone must be still, in seconds of physics steps, before the body sleeps.
    static constexpr float kSleepSeconds = 0.3f;

    /// A figure's bones lose this share of their speed, and of their turning, each second, and bend at
    /// most this many degrees either way: a chunky toy tumbles briefly and lies down, where looser joints
    /// rock it on its round parts for seconds.
    static constexpr float kFigureDrag = 0.5f;
    static constexpr float kFigureAngularDrag = 0.99f;
    static constexpr float kFigureBendDegrees = 25;

    /// The bones must be listed before the controller is created.
    explicit RagdollController(bool active = false) : active(active) {}

    void OnCreate() override;
    void OnFixedUpdate() override;

    void SetRagdollActive(bool isActive);

    bool Active() const { return active; }
    const std::vector<Ref<Body3D>>& RagdollRigidbodies() const { return ragdollRigidbodies; }
    Animator* GetAnimator() const;
    Body3D* Hip() const;
    Body3D* Head() const;
    /// A figure's ragdoll, whose parts become the bones: it falls at the speeds the figure moved at, with
    /// the figure's drag and joints.
    void UseRagdoll(Ragdoll& ragdoll);
    Ragdoll* FigureRagdoll() const;

    /// Whether the freeze has come: the bones are fixed where they fell and collide no more.
    bool IsFrozen() const { return isFrozen; }
    /// Whether it lies still, held, before the freeze.
    bool IsAsleep() const { return isAsleep; }

    std::vector<Ref<Body3D>> ragdollRigidbodies;
    /// The one on the controller's own object when left empty.
    Ref<Animator> animator;
    Ref<Body3D> hip;
    Ref<Body3D> head;
    Vec3 DefaultLocalPosition{0};
    Quat DefaultLocalRotation = kNoRotation;

private:
    Routine Freeze();
    void Sleep();

    Ref<Ragdoll> figure;
    bool active;
    bool isFrozen = false;
    bool isAsleep = false;
    /// Physics steps in a row in which every bone was still.
    int stillSteps = 0;
    std::vector<Vec3> cachedPositions;
    std::vector<Quat> cachedRotations;
};

} // namespace game
