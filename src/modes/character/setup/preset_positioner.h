#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}

namespace game {

class CameraConfig;

/// Holds a weapon in its hand pose, and moves it to a scope pose in front of the camera and back, zooming
/// the camera from a field of view of 60 degrees to 25 over 0.2 s.
class PresetPositioner : public Component {
public:
    static constexpr float kScopeSeconds = 0.2f;
    static constexpr float kHandFieldOfView = 60;
    static constexpr float kScopeFieldOfView = 25;

    void OnCreate() override;
    void OnEnable() override;

    /// Keeps the weapon's present pose as its hand pose.
    void SetPosition();
    void MoveToScope();
    void MoveOutScope();
    /// Back in the hand at once.
    void Reset();
    bool IsScope() const { return isScope; }

    Vec3 presetPosition{0};
    Quat presetRotation = kNoRotation;
    Vec3 presetScale{1};
    Vec3 scopePosition{0};
    Quat scopeRotation = kNoRotation;
    bool canSet = false;
    bool isLocally = true;
    Ref<Object> handParent;

    // The game manager's main camera and look settings unless the scene gives its own.
    Ref<Object> mainCamera;
    Ref<engine::Camera> zoomCamera;
    std::shared_ptr<CameraConfig> cameraConfig;

    /// For a level that unloads: the look leaves the scope, the camera's field of view is 60 again and a
    /// weapon left under the camera goes with the level.
    static void ResetAllScopes();

private:
    Routine Transition(bool toScope);
    void SetFieldOfView(float degrees) const;
    void SetScopeState(bool value);
    /// Under the hand, keeping the world pose; a weapon never given a hand stays where it is.
    void BackToHand();

    bool isScope = false;
};

} // namespace game
