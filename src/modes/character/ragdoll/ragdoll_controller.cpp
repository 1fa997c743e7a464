#include "modes/character/ragdoll/ragdoll_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics_3d.h"

namespace game {

void RagdollController::OnCreate() {
    if (!animator) animator = object.Get<Animator>();
    DefaultLocalPosition = object.LocalPosition();
    DefaultLocalRotation = object.LocalRotation();
    // A ragdoll made on is no change of state, so it keeps its animator running.
    SetRagdollActive(active);
}

void RagdollController::SetRagdollActive(bool isActive) {
    StopAllRoutines();
    isFrozen = false;
    const bool wasActive = active;
    active = isActive;
    if (isActive) {
        cachedPositions.assign(ragdollRigidbodies.size(), Vec3(0));
        cachedRotations.assign(ragdollRigidbodies.size(), kNoRotation);
        StartRoutine(Freeze());
    }
    for (size_t i = 0; i < ragdollRigidbodies.size(); ++i) {
        Body3D* bone = ragdollRigidbodies[i].Get();
        if (!bone) continue;
        if (isActive) {
            cachedPositions[i] = bone->object.LocalPosition();
            cachedRotations[i] = bone->object.LocalRotation();
        } else if (wasActive && i < cachedPositions.size()) {
            bone->object.SetLocalPosition(cachedPositions[i]);
            bone->object.SetLocalRotation(cachedRotations[i]);
        }
        bone->SetKinematic(!isActive);
        SetDetectsCollisions(*bone, true);
    }
    if (wasActive != isActive && animator) animator->SetEnabled(!isActive);
}

Routine RagdollController::Freeze() {
    co_await Seconds(kFreezeSeconds);
    for (const Ref<Body3D>& bone : ragdollRigidbodies) {
        if (!bone) continue;
        bone->SetKinematic(true);
        SetDetectsCollisions(*bone, false);
    }
    isFrozen = true;
}

void RagdollController::SetDetectsCollisions(Body3D& bone, bool value) {
    if (auto* collider = bone.object.Get<Collider3D>()) collider->SetEnabled(value);
}

} // namespace game
