/*
 * Works out where a town's camera may stand, without moving it: each method takes a position and
 * returns another for the caller to apply. Drags and moves pass through ClampLimit and stand still
 * while the rig is busy.
 */
#include "economy/city/city_camera_rig.h"

#include "engine/render/camera.h"

namespace game {

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

CityCameraRig::CityCameraRig(const Settings& settings) : settings(settings) {
    const Vec3 middle = settings.defaultPos;
    const engine::Vec2 half = settings.areaSize / 2.0f;
    // With the default settings the low limit is (-10, -10) and the high one (10, 15), the far z
    // bound being 10 + 5.
    lowLimit = {middle.x - half.x + settings.limitOffset.x, middle.z - half.y + settings.limitOffset.y};
    highLimit = {middle.x + half.x - settings.limitOffset.x,
                 middle.z + half.y - settings.limitOffset.y + kFarExtra};
}

Vec3 CityCameraRig::ClampLimit(Vec3 position) const {
    // Low bound first, as a bound pair that crosses must still give one answer.
    const auto clamp = [](float value, float low, float high) {
        return value < low ? low : value > high ? high : value;
    };
    return {clamp(position.x, lowLimit.x, highLimit.x), position.y,
            clamp(position.z, lowLimit.y, highLimit.y)};
}

Vec3 CityCameraRig::Move(Vec3 position, Vec3 direction) const {
    return busy ? position : ClampLimit(position + settings.speedModifier * direction);
}

Vec3 CityCameraRig::MoveTo(Vec3 position, Vec3 target) const {
    return busy ? position : ClampLimit(target);
}

void CityCameraRig::FocusOn(Vec3 position) {
    if (!busy) oldPosition = position;
    busy = true;
}

std::optional<Vec3> FocusCameraPosition(const Camera& camera, Vec2 screenPoint, Vec3 target,
                                        Vec3 cameraPosition) {
    const std::optional<Vec3> under = camera.ScreenToPlane(screenPoint, target, {0, 1, 0});
    if (!under) return std::nullopt;
    // Both points lie on one level plane, so the height is kept: a target at (4, 0, 6) with (1, 0,
    // 2) under the point moves the camera by (3, 0, 4).
    return cameraPosition + (target - *under);
}

} // namespace game
