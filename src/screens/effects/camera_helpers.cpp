/*
 * Drags move a camera in its local xy plane inside fixed bounds, and a backdrop gets its z scale
 * from a camera's field of view. A press must come before a drag, which measures from the last
 * stored pointer position.
 */
#include "screens/effects/camera_helpers.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_space.h"

namespace game {

ScrollCamera::ScrollCamera(Object& cam, Vec2 cameraBound) : CameraBound(cameraBound), cam(cam) {
    SetTakesHits(true);
}

void ScrollCamera::OnPointerDown(const PointerEvent& event) {
    prevPos = event.position * CanvasScale();
}

void ScrollCamera::OnDrag(const PointerEvent& event) {
    const Vec2 pointer = event.position * CanvasScale();
    const Vec2 pull = (pointer - std::exchange(prevPos, pointer)) * velocity;
    // The factor grows with the frame time: 1.4 at 0.02 s, and 2 from 0.05 s on.
    const Vec2 wanted = Vec2(cam->LocalPosition()) - pull * (1 + Clamp01(Time::Delta() * 20));
    const Vec2 highest{CameraBound.x / 2, CameraBound.y};
    cam->SetLocalPosition({glm::clamp(wanted, {-highest.x, 0}, highest), 0});
}

FitScreenScaler::FitScreenScaler(Camera& camera) : camera(camera) {}

void FitScreenScaler::Fit() {
    constexpr float kScalePerUnit = 1600;
    const Vec3 forward = camera->object.Rotation() * Vec3(0, 0, 1);
    // Depth along the view axis, not the straight-line distance, since the visible height depends
    // on depth alone.
    const float distance = glm::dot(object.Position() - camera->object.Position(), forward);
    const float visibleHeight = 2 * std::tan(Radians(camera->fieldOfView) / 2) * distance;
    object.SetLocalScale({Vec2(object.LocalScale()), visibleHeight * kScalePerUnit});
}

} // namespace game
