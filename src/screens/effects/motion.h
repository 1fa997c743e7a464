#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

// Components that keep their object moving, or keep it still.
namespace game {

/// Hops up and down for as long as its object is active, over a shadow that shrinks as it rises.
class Jumper : public Component {
public:
    /// Optional.
    Ref<Object> shadow;
    float jumpHeight = 2;
    float time = 1; // seconds up, and as many down

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Tween sequence;
    Tween sequence2;
};

class Spinner : public Component {
public:
    /// Degrees a second about the object's own axes.
    Vec3 rotationSpeed{0, 120, 0};

private:
    void OnUpdate() override {
        object.SetLocalRotation(
            glm::normalize(object.LocalRotation() * FromEuler(rotationSpeed * Time::Delta())));
    }
};

/// Holds a world rotation, however its parents turn.
class QuaternionIdentity : public Component {
public:
    Quat quaternion = kNoRotation;

private:
    void OnUpdate() override { object.SetRotation(quaternion); }
};

/// Points its z axis at the main camera, and is active only during play.
class LookAtCamera : public Component {
    void OnStart() override;
    void OnUpdate() override;

    Ref<Object> cameraTransform;
};

} // namespace game
