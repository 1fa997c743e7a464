/*
 * Switches a body between its animator and physics, and brings it to rest after a fall.
 * SetRagdollActive is the one switch: it works through the Ragdoll given to UseRagdoll when there
 * is one, and otherwise bone by bone. Once on, two things can stop the body: OnFixedUpdate puts it
 * to sleep when it has lain still long enough, and the Freeze routine stops it after a set time
 * regardless.
 */
#include "modes/character/ragdoll/ragdoll_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/physics_3d.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/time.h"

namespace game {

void RagdollController::OnCreate() {
    if (!animator) animator = object.Get<Animator>();
    DefaultLocalPosition = object.LocalPosition();
    DefaultLocalRotation = object.LocalRotation();
    // A ragdoll made on is no change of state, so it keeps its animator running.
    SetRagdollActive(active);
}

void RagdollController::UseRagdoll(Ragdoll& ragdoll) {
    figure = &ragdoll;
    ragdollRigidbodies.clear();
    for (const Ragdoll::Bone& bone : ragdoll.Bones()) {
        // Missing bodies are kept as empty entries, so loops over this list test each one.
        ragdollRigidbodies.push_back(bone.body);
        if (bone.body) bone.body->SetDrag(kFigureDrag);
        if (bone.body) bone.body->SetAngularDrag(kFigureAngularDrag);
        if (bone.hinge) {
            bone.hinge->useLimits = true;
            bone.hinge->lowerLimit = -kFigureBendDegrees;
            bone.hinge->upperLimit = kFigureBendDegrees;
        }
    }
    if (!ragdoll.Bones().empty()) hip = ragdoll.Bones().front().body;
    head = ragdoll.Find("head");
    if (!animator) animator = ragdoll.object.Get<Animator>();
}

Animator* RagdollController::GetAnimator() const {
    return animator.Get();
}

Body3D* RagdollController::Hip() const {
    return hip.Get();
}

Body3D* RagdollController::Head() const {
    return head.Get();
}

Ragdoll* RagdollController::FigureRagdoll() const {
    return figure.Get();
}

void RagdollController::SetRagdollActive(bool isActive) {
    // Drops a Freeze still waiting from an earlier activation, which would otherwise stop the new
    // fall too early.
    StopAllRoutines();
    isFrozen = false;
    isAsleep = false;
    stillSteps = 0;
    const bool wasActive = active;
    active = isActive;
    if (figure) {
        // Read before the figure is switched, so that a call which changes no state can put the
        // animator back as it was.
        const bool animated = animator && animator->IsEnabled();
        figure->SetActive(isActive);
        if (isActive) StartRoutine(Freeze());
        if (animator) animator->SetEnabled(wasActive != isActive ? !isActive : animated);
        return;
    }
    if (isActive) {
        cachedPositions.assign(ragdollRigidbodies.size(), Vec3(0));
        cachedRotations.assign(ragdollRigidbodies.size(), kNoRotation);
        StartRoutine(Freeze());
    }
    for (size_t i = 0; i < ragdollRigidbodies.size(); ++i) {
        Body3D* bone = ragdollRigidbodies[i].Get();
        if (!bone) continue;
        if (isActive) {
            // The local pose at activation is what switching off restores. Bones added to the list
            // since then have no cached pose and stay where they are.
            cachedPositions[i] = bone->object.LocalPosition();
            cachedRotations[i] = bone->object.LocalRotation();
        } else if (wasActive && i < cachedPositions.size()) {
            bone->object.SetLocalPosition(cachedPositions[i]);
            bone->object.SetLocalRotation(cachedRotations[i]);
        }
        bone->SetKinematic(!isActive);
        // Set in both directions, because Freeze turns collisions off.
        bone->SetDetectCollisions(true);
    }
    if (wasActive != isActive && animator) animator->SetEnabled(!isActive);
}

void RagdollController::OnFixedUpdate() {
    // The empty check matters: all_of is true for an empty list, which would count as lying still.
    if (!active || isFrozen || isAsleep || ragdollRigidbodies.empty()) return;
    const bool still = std::ranges::all_of(ragdollRigidbodies, [](const Ref<Body3D>& bone) {
        return !bone || bone->IsKinematic() ||
               (glm::length(bone->Velocity()) < kSleepSpeed &&
                glm::length(bone->AngularVelocity()) < kSleepTurn);
    });
    stillSteps = still ? stillSteps + 1 : 0;
    // One moving step resets the count, so the stillness must be unbroken. The small tolerance
    // keeps float rounding in the product from costing an extra step.
    if (static_cast<float>(stillSteps) * Time::kFixedStep >= kSleepSeconds - 1e-4f) Sleep();
}

// Unlike Freeze on loose bones, this leaves collision detection on. The pending Freeze still runs
// later.
void RagdollController::Sleep() {
    isAsleep = true;
    for (const Ref<Body3D>& bone : ragdollRigidbodies) {
        if (!bone) continue;
        bone->SetVelocity(Vec3(0));
        bone->SetAngularVelocity(Vec3(0));
        bone->SetKinematic(true);
    }
}

Routine RagdollController::Freeze() {
    co_await Seconds(kFreezeSeconds);
    // Ends the stillness check in OnFixedUpdate until the next SetRagdollActive clears the flag.
    isFrozen = true;
    if (figure) {
        figure->Freeze();
        co_return;
    }
    for (const Ref<Body3D>& bone : ragdollRigidbodies) {
        if (!bone) continue;
        bone->SetKinematic(true);
        bone->SetDetectCollisions(false);
    }
}

} // namespace game
