#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/physics_3d.h"

namespace engine {

class Model;

/// A figure's rigid parts as bodies: each part with shapes gets a Body3D, a capsule about its shapes and,
/// below the top part, a hinge at its pivot to the nearest part above it that has one, turning about its own
/// x axis (forward and back) within `limitDegrees` either way. The parts touch the world but not one another
/// nor the figure's other colliders (its character controller).
///
/// While off, the bodies are kinematic and the animator moves the parts. Switched on, they fall freely,
/// starting with the speeds at which the animation and the figure's own motion moved them over the last
/// frame; the animator stops. Freeze() then holds them where they lie.
///
///     Object& figure = InstantiateModel(*Model::Load("people/toy"), scene);
///     auto& ragdoll = figure.Add<Ragdoll>(*Model::Load("people/toy"));
///     ragdoll.SetActive(true);                 // it falls
///     figure.After(3, [&] { ragdoll.Freeze(); });
class Ragdoll final : public Component {
public:
    struct Bone {
        Ref<Object> part;
        Ref<Body3D> body;
        Ref<CapsuleCollider3D> collider;
        /// Null for the top part.
        Ref<HingeJoint3D> hinge;
    };

    /// On the root that InstantiateModel made of `model`, which is a figure. Heavier parts are bigger:
    /// `density` is in kilograms a cubic metre.
    explicit Ragdoll(const Model& model, float limitDegrees = 40, float density = 500);

    void OnCreate() override;
    void OnLateUpdate() override;

    bool IsActive() const { return isActive; }
    /// Off after on: each part goes back to the pose it had when switched on, the bodies become kinematic
    /// and the animator runs again. Off when it was off only makes the bodies kinematic.
    void SetActive(bool value);
    /// Every body kinematic where it lies and touching nothing, until switched off. It stays on.
    void Freeze();
    bool IsFrozen() const { return isFrozen; }
    /// On, and every body slower than `metresPerSecond` and turning slower than a radian a second; true
    /// while frozen.
    bool IsResting(float metresPerSecond = 0.05f) const;

    /// In the order of the model's parts, the top one first.
    const std::vector<Bone>& Bones() const { return bones; }
    /// Of the part of that name, or null.
    Body3D* Find(std::string_view part) const;

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
    };
    void IgnoreOwnColliders();

    std::vector<Bone> bones;
    /// Local, when last switched on.
    std::vector<Pose> onPoses;
    /// World, at the end of the last two frames, and the time between.
    std::vector<Pose> lastPoses;
    std::vector<Pose> poses;
    float lastSeconds = 0;
    int posesSeen = 0;
    bool isActive = false;
    bool isFrozen = false;
};

} // namespace engine
