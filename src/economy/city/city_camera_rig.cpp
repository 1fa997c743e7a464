#include "economy/city/city_camera_rig.h"

namespace game {

using engine::Vec3;

CityCameraRig::CityCameraRig(const Settings& settings) : settings(settings) {
    const Vec3 middle = settings.defaultPos;
    const engine::Vec2 half = settings.areaSize / 2.0f;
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

std::optional<Vec3> FocusCameraPosition(Vec3 target, Vec3 rayOrigin, Vec3 rayDirection, Vec3 cameraPosition) {
    // Only a ray that heads toward the plane meets it in front of the camera.
    const float height = rayOrigin.y - target.y;
    if (!(rayDirection.y * height < 0)) return std::nullopt;
    const Vec3 hit = rayOrigin + rayDirection * (height / -rayDirection.y);
    return cameraPosition + (target - hit);
}

} // namespace game
