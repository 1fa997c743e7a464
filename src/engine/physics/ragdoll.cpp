/*
 * Builds a body, a capsule and a hinge for the meshed parts of a figure, and hands the figure back
 * and forth between animation and physics. While off, OnLateUpdate keeps the world poses of the
 * last two frames; SetActive(true) turns their difference into starting velocities, frees the
 * bodies and stops the animator. Freeze holds the fallen pose, and SetActive(false) restores the
 * local poses saved at switch-on. The bone and pose lists share one index.
 */
#include "engine/physics/ragdoll.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/model/model_instance.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Of unit length or zero.
Vec3 TurnRate(Quat from, Quat to, float seconds) {
    // The change in world axes, as SetAngularVelocity expects. A quaternion and its negative are
    // the same rotation, and a `w` of 0 or more picks the shorter way: a turn of 270 degrees
    // counts as 90 the other way.
    Quat change = to * glm::inverse(from);
    if (change.w < 0) change = -change;
    const float angle = 2 * std::acos(std::clamp(change.w, -1.0f, 1.0f));
    const Vec3 axis(change.x, change.y, change.z);
    const float length = glm::length(axis);
    return length > 1e-6f && seconds > 0 ? axis / length * (angle / seconds) : Vec3(0);
}

} // namespace

Ragdoll::Ragdoll(const Model& model, float limitDegrees, float density) {
    const std::vector<ModelPart>& parts = model.Parts();
    // The bone of each part, or of the nearest part above it that has one.
    std::vector<int> boneOf(parts.size(), -1);
    for (size_t i = 0; i < parts.size(); ++i) {
        const ModelPart& part = parts[i];
        // Reads an entry filled earlier in this loop, so a parent must come before its children in
        // the model's parts. A part without a mesh passes on the bone above it.
        const int above = part.parent >= 0 ? boneOf[part.parent] : -1;
        boneOf[i] = above;
        Object* object = FindPart(this->object, part.name);
        if (!part.mesh || !object) continue;

        // A capsule along the longest side of the box about the shapes.
        const Vec3 scale = glm::abs(object->WorldScale());
        // Collider sizes ignore the object's scale, so it is applied to the bounds here.
        const Vec3 low = part.mesh->Min() * scale;
        const Vec3 high = part.mesh->Max() * scale;
        const Vec3 size = glm::max(high - low, Vec3(0.01f));
        const int along = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        // Half the mean of the two shorter sides: a box of 0.2 x 0.6 x 0.3 gives radius 0.125
        // along y. Its volume is about 0.025, or 12.7 kg at density 500.
        const float radius = std::min((size[(along + 1) % 3] + size[(along + 2) % 3]) / 4, size[along] / 2);
        const float volume =
            kPi * radius * radius * (size[along] - 2 * radius) + 4 / 3.0f * kPi * radius * radius * radius;

        Bone bone;
        bone.part = object;
        // Kinematic from the start, so the animator keeps moving the parts until SetActive(true).
        bone.body = object->Add<Body3D>(std::max(volume * density, 0.01f), true);
        bone.body->SetDrag(0.3f);
        bone.body->SetAngularDrag(0.8f);
        bone.collider = object->Add<CapsuleCollider3D>(radius, size[along], (low + high) / 2.0f,
                                                       static_cast<Collider3D::Axis>(along));
        if (above >= 0) {
            HingeJoint3D& hinge = object->Add<HingeJoint3D>();
            hinge.connectedBody = bones[above].body;
            hinge.axis = {1, 0, 0};
            hinge.useLimits = true;
            hinge.lowerLimit = -limitDegrees;
            hinge.upperLimit = limitDegrees;
            bone.hinge = hinge;
        }
        boneOf[i] = static_cast<int>(bones.size());
        bones.push_back(bone);
    }
    lastPoses.resize(bones.size());
    poses.resize(bones.size());
}

void Ragdoll::OnCreate() {
    IgnoreOwnColliders();
}

void Ragdoll::IgnoreOwnColliders() {
    for (const Collider3D* other : object.GetAllInChildren<Collider3D>()) {
        for (const Bone& bone : bones) {
            if (bone.collider) Physics3D::IgnoreCollision(*bone.collider, *other);
        }
    }
}

void Ragdoll::OnLateUpdate() {
    if (isActive) return;
    // The newest poses become the previous ones, and the older buffer is overwritten below without
    // allocating.
    std::swap(lastPoses, poses);
    for (size_t i = 0; i < bones.size(); ++i) {
        if (const Object* part = bones[i].part) poses[i] = {part->Position(), part->Rotation()};
    }
    lastSeconds = Time::Delta();
    posesSeen = std::min(posesSeen + 1, 2);
}

void Ragdoll::SetActive(bool value) {
    // Switching on a ragdoll that is already on changes nothing, even when it is frozen; it must
    // go off first to fall again.
    if (value == isActive) {
        if (!value) {
            for (const Bone& bone : bones) {
                if (bone.body) bone.body->SetKinematic(true);
                if (bone.body) bone.body->SetDetectCollisions(true);
            }
        }
        return;
    }
    isActive = value;
    isFrozen = false;
    if (value) {
        // Repeated here to take in colliders added to the figure since OnCreate.
        IgnoreOwnColliders();
        onPoses.resize(bones.size());
        // Until two frames are recorded `lastPoses` holds no real pose, so the bodies start at
        // rest. Otherwise 0.05 units in 0.02 s give 2.5 a second.
        const bool moving = posesSeen == 2 && lastSeconds > 0;
        for (size_t i = 0; i < bones.size(); ++i) {
            const Bone& bone = bones[i];
            if (!bone.part || !bone.body) continue;
            onPoses[i] = {bone.part->LocalPosition(), bone.part->LocalRotation()};
            bone.body->SetVelocity(moving ? (poses[i].position - lastPoses[i].position) / lastSeconds
                                          : Vec3(0));
            bone.body->SetAngularVelocity(
                moving ? TurnRate(lastPoses[i].rotation, poses[i].rotation, lastSeconds) : Vec3(0));
            bone.body->SetDetectCollisions(true);
            // Comes after the velocities, since a body turns dynamic at those last set.
            bone.body->SetKinematic(false);
        }
    } else {
        for (size_t i = 0; i < bones.size(); ++i) {
            const Bone& bone = bones[i];
            if (!bone.part || !bone.body) continue;
            // Kinematic before the parts are put back, so that physics no longer drives them.
            bone.body->SetKinematic(true);
            bone.body->SetDetectCollisions(true);
            bone.part->SetLocalPosition(onPoses[i].position).SetLocalRotation(onPoses[i].rotation);
        }
        // The recorded poses date from before the fall; two new frames are needed before they give
        // a speed again.
        posesSeen = 0;
    }
    if (auto* animator = object.Get<Animator>()) animator->SetEnabled(!value);
}

void Ragdoll::Freeze() {
    if (!isActive) return;
    // `isActive` stays true, so the animator remains off and no poses are recorded.
    isFrozen = true;
    for (const Bone& bone : bones) {
        if (!bone.body) continue;
        bone.body->SetKinematic(true);
        bone.body->SetDetectCollisions(false);
    }
}

bool Ragdoll::IsResting(float metresPerSecond) const {
    if (!isActive) return false;
    // A kinematic body reads the velocity last set on it, which says nothing about rest, so frozen
    // bodies are not measured.
    if (isFrozen) return true;
    return std::ranges::all_of(bones, [&](const Bone& bone) {
        return !bone.body || (glm::length(bone.body->Velocity()) < metresPerSecond &&
                              glm::length(bone.body->AngularVelocity()) < 1);
    });
}

Body3D* Ragdoll::Find(std::string_view part) const {
    for (const Bone& bone : bones) {
        // The first match wins if names repeat; a part without a mesh has no bone and gives null.
        if (bone.part && bone.part->name == part) return bone.body;
    }
    return nullptr;
}

} // namespace engine
