/*
 * Moves the camera's transform for the rig, which works out the positions: drags set it at once,
 * while focusing and returning run as tweens. One tween at most should drive the camera, so each
 * new one first kills both handles.
 */
#include "economy/city/city_builder_camera.h"

#include "engine/scene/object.h"

namespace game {

void CityBuilderCamera::OnStart() {
    if (!cam) return;
    cam->SetPosition(object.Position()).SetRotation(object.Rotation());
}

void CityBuilderCamera::Move(Vec3 direction) {
    if (cam) cam->SetPosition(rig.Move(cam->Position(), direction));
}

void CityBuilderCamera::MoveTo(Vec3 position) {
    if (cam) cam->SetPosition(rig.MoveTo(cam->Position(), position));
}

void CityBuilderCamera::FocusOn(Vec3 location) {
    if (!cam) return;
    // Given to the rig before the tween starts, while the camera still stands where DeFocus should
    // return it.
    rig.FocusOn(cam->Position());
    StopAllTweens();
    focusTween = TweenMove(*cam, location, CityCameraRig::kFocusSeconds).SetEase(Ease::InQuad);
}

void CityBuilderCamera::DeFocus() {
    if (!cam) return;
    StopAllTweens();
    deFocusTween =
        TweenMove(*cam, rig.DeFocus(), CityCameraRig::kFocusSeconds).SetEase(Ease::InQuad).OnComplete([this] {
            rig.DeFocusDone();
        });
}

void CityBuilderCamera::StopAllTweens() {
    focusTween.Kill();
    deFocusTween.Kill();
}

Tween CityBuilderCamera::TweenCamera(Vec3 position, float seconds) {
    StopAllTweens();
    // Kept in focusTween, so that a later focus or return stops this move too.
    focusTween = TweenMove(*cam, position, seconds);
    return focusTween;
}

} // namespace game
