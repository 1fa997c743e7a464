#pragma once

#include "core/prelude.h"
#include "economy/city/city_camera_rig.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

/// The rig over a town: drags pan the camera within the town's bounds, and a focus tweens it to a place and
/// back. On its object; `cam` is the camera's transform, which starts where the rig stands.
class CityBuilderCamera : public Component {
public:
    explicit CityBuilderCamera(const CityCameraRig::Settings& settings) : rig(settings) {}

    CityCameraRig rig;
    Ref<Object> cam;

    void OnStart() override;

    bool busy() const { return rig.busy; }
    /// A drag that carried the ground under the finger by `direction`, metres. Ignored while busy.
    void Move(Vec3 direction);
    void MoveTo(Vec3 position);
    Vec3 ClampLimit(Vec3 position) const { return rig.ClampLimit(position); }
    /// Tweens the camera to `location` and locks it until DeFocus has brought it back.
    void FocusOn(Vec3 location);
    void DeFocus();
    void StopAllTweens();
    void LockCamera(bool locked) { rig.LockCamera(locked); }
    /// Tweens the camera's transform to `position` over `seconds` with the default ease: the tutorial's move.
    Tween TweenCamera(Vec3 position, float seconds);

private:
    Tween focusTween, deFocusTween;
};

} // namespace game
