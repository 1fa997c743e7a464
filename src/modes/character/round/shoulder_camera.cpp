#include "modes/character/round/shoulder_camera.h"

#include <algorithm>
#include <cmath>

#include "core/scene/layers.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_space.h"
#include "modes/character/character/character.h"
#include "platform/input.h"

namespace game {
namespace {

/// Degrees from +z towards +x of where a turn faces along the floor, or `otherwise` if it faces straight
/// up or down.
float HeadingOf(Quat rotation, float otherwise) {
    const Vec3 ahead = rotation * Vec3(0, 0, 1);
    if (std::abs(ahead.x) + std::abs(ahead.z) < 1e-4f) return otherwise;
    return Degrees(std::atan2(ahead.x, ahead.z));
}

/// The same angle within -180..180.
float Wrapped(float degrees) {
    return degrees - 360 * std::floor((degrees + 180) / 360);
}

/// The share of the way that an ease of `seconds` closes in `delta`.
float Eased(float delta, float seconds) {
    return seconds > 0 ? 1 - std::exp(-delta / seconds) : 1;
}

/// The target's size: its figure's `ScaleRatio`, or 1 for an object that is no figure.
float SizeOf(const Object& target) {
    const Character* figure = target.Get<Character>();
    return figure ? std::max(figure->ScaleRatio(), 0.1f) : 1.0f;
}

/// Metres kept between the camera and a wall that brings it in.
constexpr float kWallGap = 0.3f;
/// Degrees below the horizon that the top of the window keeps at the least, so that a tall window shows
/// floor rather than sky: such a window looks down more steeply.
constexpr float kTopBelowHorizon = 23;
/// Degrees below the horizon that it looks at the most.
constexpr float kSteepest = 80;

/// The tangent of the angle from the middle of the view to its top edge, or 0 where there is no camera or
/// window.
float HalfHeightOfView(const Object& eye) {
    const Camera* camera = eye.Get<Camera>();
    const platform::ScreenSize size = platform::GetScreenSize();
    if (!camera || size.height <= 0) return 0;
    // A point at view depth 1 shows so many pixels from the middle for each metre off it.
    const Vec3 ahead = eye.Position() + eye.Rotation() * Vec3(0, 0, 1);
    const float zoom =
        camera->WorldToScreen(ahead + eye.Rotation() * Vec3(1, 0, 0)).x - camera->WorldToScreen(ahead).x;
    return zoom > 0 ? size.height * 0.5f / zoom : 0;
}

} // namespace

Vec3 ShoulderCamera::FlatForward() const {
    const float turn = Radians(yaw);
    return {std::sin(turn), 0, std::cos(turn)};
}

void ShoulderCamera::OnEnable() {
    if (!target) return;
    fromPosition = object.Position();
    fromRotation = object.Rotation();
    yaw = HeadingOf(target->Rotation(), yaw);
    grown = SizeOf(*target);
    focus = target->Position() + Vec3(0, lookHeight * grown, 0);
    wallNear = WallNearness();
    placed = true;
    glided = glide > 0 ? 0 : 1;
    Place(glided);
}

void ShoulderCamera::Snap() {
    if (!target) return;
    yaw = HeadingOf(target->Rotation(), yaw);
    grown = SizeOf(*target);
    focus = target->Position() + Vec3(0, lookHeight * grown, 0);
    wallNear = WallNearness();
    placed = true;
    glided = 1;
    Place(1);
}

void ShoulderCamera::Turn(float degrees) {
    yaw = Wrapped(yaw + degrees);
}

void ShoulderCamera::OnLateUpdate() {
    if (!target) return;
    if (!placed) Snap();
    const float delta = Time::Delta();
    if (delta <= 0) return;
    grown += (SizeOf(*target) - grown) * Eased(delta, growEase);
    const Vec3 wanted = target->Position() + Vec3(0, lookHeight * grown, 0);
    focus += (wanted - focus) * Eased(delta, followEase);
    wallNear += (WallNearness() - wallNear) * Eased(delta, wallEase);
    if (glided < 1) glided = glide > 0 ? std::min(1.0f, glided + delta / glide) : 1;
    Place(glided);
}

float ShoulderCamera::Tilt() const {
    return std::min(PlainTilt() + wallTilt * wallNear, kSteepest);
}

float ShoulderCamera::PlainTilt() const {
    const float halfHeight = Degrees(std::atan(HalfHeightOfView(object)));
    return std::clamp(std::max(pitch, halfHeight + kTopBelowHorizon), pitch, kSteepest);
}

float ShoulderCamera::WallNearness() const {
    const float reach = wallReach * grown;
    if (reach <= 0) return 0;
    const auto hit =
        Physics3D::Raycast({focus, FlatForward()}, reach, MaskOf(layers::kDefault), QueryTriggers::Ignore);
    return hit ? 1 - hit->distance / reach : 0;
}

Vec3 ShoulderCamera::Seat(float back, float down, float halfHeight) const {
    const Vec3 forward = FlatForward() * std::cos(down) - Vec3(0, std::sin(down), 0);
    // The target's point shows `spot` down the window where, seen from `back` metres, it lies so far
    // behind the point looked at: (2 spot - 1) times the view's half height, at its depth.
    float ahead = lookAhead * grown;
    if (halfHeight > 0) {
        const float below = (2 * (spot - wallRise * wallNear) - 1) * halfHeight;
        ahead = back * below / (std::sin(down) + below * std::cos(down));
    }
    return focus + FlatForward() * ahead - forward * back;
}

float ShoulderCamera::KeepTheFarSideInView(float least, float down, float halfHeight) const {
    const platform::ScreenSize window = platform::GetScreenSize();
    if (roomHalf.x <= 0 || roomHalf.y <= 0 || halfHeight <= 0 || window.height <= 0) return least;
    // The room's farthest floor along the view, at a figure's height there.
    const Vec3 ahead = FlatForward();
    const Vec2 from = Vec2(roomCentre.x - focus.x, roomCentre.z - focus.z);
    const float far = glm::dot(from, Vec2(ahead.x, ahead.z)) + roomHalf.x * std::abs(ahead.x) +
                      roomHalf.y * std::abs(ahead.z);
    if (far <= 0) return least;
    const Vec3 farSide(focus.x + ahead.x * far, roomCentre.y + figureHeight, focus.z + ahead.z * far);
    // The tangent, up from the middle of the view, of the bar's lower edge.
    const float scale = std::min(window.width / engine::kDesignSize.x, window.height / engine::kDesignSize.y);
    const float edge = halfHeight * (1 - 2 * clearTop * scale / window.height);
    const Vec3 forward = ahead * std::cos(down) - Vec3(0, std::sin(down), 0);
    const Vec3 up = ahead * std::sin(down) + Vec3(0, std::cos(down), 0);
    const auto clear = [&](float back) {
        const Vec3 seen = farSide - Seat(back, down, halfHeight);
        const float depth = glm::dot(seen, forward);
        return depth > 0 && glm::dot(seen, up) <= edge * depth;
    };
    if (clear(least)) return least;
    float low = least;
    float high = least * std::max(farthest, 1.0f);
    if (!clear(high)) return high;
    // Halvings far finer than a centimetre.
    for (int step = 0; step < 20; ++step) {
        const float middle = (low + high) / 2;
        (clear(middle) ? high : low) = middle;
    }
    return high;
}

void ShoulderCamera::Place(float blend) {
    const float down = Radians(Tilt());
    const Vec3 forward = FlatForward() * std::cos(down) - Vec3(0, std::sin(down), 0);
    const float halfHeight = HalfHeightOfView(object);
    // The distance is the one for the view without a wall ahead, brought in: for the view that looks down
    // at the wall, the room's far side, which is then that wall, would hold it back.
    const float back = KeepTheFarSideInView(distance * grown, Radians(PlainTilt()), halfHeight) *
                       (1 - wallCloser * wallNear);
    Vec3 position = Seat(back, down, halfHeight);
    // A wall between the player and the camera would hide the player: come in in front of it, along the
    // line from the player to where the camera would stand.
    if (target) {
        const Vec3 from = target->Position() + Vec3(0, lookHeight * grown, 0);
        const Vec3 toSeat = position - from;
        const float reach = glm::length(toSeat);
        if (reach > 1e-4f) {
            const Vec3 along = toSeat / reach;
            const auto hit =
                Physics3D::Raycast({from, along}, reach, MaskOf(layers::kDefault), QueryTriggers::Ignore);
            if (hit) position = from + along * std::max(nearest, hit->distance - kWallGap);
        }
    }
    const Quat rotation = LookAlong(forward);
    if (blend >= 1) {
        object.SetPosition(position).SetRotation(rotation);
        return;
    }
    const float s = blend * blend * (3 - 2 * blend);
    object.SetPosition(glm::mix(fromPosition, position, s))
        .SetRotation(glm::slerp(fromRotation, rotation, s));
}

} // namespace game
