#include "modes/character/arena/arena_camera_fit.h"

#include <array>
#include <limits>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "platform/input.h"

namespace game {
namespace {

/// Bounds on where the camera may stand across (a) and up (b) its view, at one distance.
struct Room {
    float aLow, aHigh, bLow, bHigh;
    bool Fits() const { return aLow <= aHigh && bLow <= bHigh; }
};

Vec2 WindowSize() {
    const platform::ScreenSize size = platform::GetScreenSize();
    return Vec2(size.width, size.height);
}

} // namespace

void ArenaCameraFit::OnLateUpdate() {
    if (WindowSize() != fittedFor) Fit();
}

void ArenaCameraFit::Fit() {
    const Camera* camera = object.Get<Camera>();
    const Vec2 window = WindowSize();
    if (!camera || window.x <= 0 || window.y <= 0) return;
    fittedFor = window;
    const Quat turn = object.Rotation();
    const Vec3 right = turn * Vec3(1, 0, 0);
    const Vec3 up = turn * Vec3(0, 1, 0);
    const Vec3 forward = turn * Vec3(0, 0, 1);
    // A point at view depth z shows (x / z) * zoom pixels from the middle of the window.
    const Vec3 ahead = object.Position() + forward;
    const float zoom = camera->WorldToScreen(ahead + right).x - camera->WorldToScreen(ahead).x;
    if (zoom <= 0) return;
    const float across = window.x * (0.5f - side) / zoom;
    const float above = window.y * (0.5f - top) / zoom;
    const float below = window.y * (0.5f - bottom) / zoom;

    // Each corner of the room's box, in the camera's axes about the room's middle.
    std::array<Vec3, 8> corners;
    int index = 0;
    for (const float x : {-halfSize.x, halfSize.x})
        for (const float y : {0.0f, height})
            for (const float z : {-halfSize.y, halfSize.y}) {
                const Vec3 offset(x, y, z);
                corners[index++] = {glm::dot(offset, right), glm::dot(offset, up), glm::dot(offset, forward)};
            }
    // With the camera at centre + right * a + up * b - forward * distance, a corner is seen at
    // ((x - a) / (z + distance), (y - b) / (z + distance)).
    const auto boundsAt = [&](float distance) {
        constexpr float kInfinity = std::numeric_limits<float>::max();
        Room room{-kInfinity, kInfinity, -kInfinity, kInfinity};
        for (const Vec3& corner : corners) {
            const float depth = corner.z + distance;
            if (depth <= camera->nearClip) return Room{1, 0, 1, 0};
            room.aLow = std::max(room.aLow, corner.x - across * depth);
            room.aHigh = std::min(room.aHigh, corner.x + across * depth);
            room.bLow = std::max(room.bLow, corner.y - above * depth);
            room.bHigh = std::min(room.bHigh, corner.y + below * depth);
        }
        return room;
    };
    // The nearest distance at which the room fits; it fits at every distance beyond that.
    float nearer = 0;
    float farther = 1;
    while (!boundsAt(farther).Fits() && farther < 1e4f) farther *= 2;
    for (int step = 0; step < 40; ++step) {
        const float middle = (nearer + farther) / 2;
        (boundsAt(middle).Fits() ? farther : nearer) = middle;
    }
    const Room room = boundsAt(farther);
    const float a = (room.aLow + room.aHigh) / 2;
    const float b = (room.bLow + room.bHigh) / 2;
    object.SetPosition(centre + right * a + up * b - forward * farther);
}

} // namespace game
