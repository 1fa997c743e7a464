#include "modes/character/arena/arena_camera_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_space.h"
#include "modes/character/character/character_types.h"
#include "platform/input.h"

namespace game {
namespace {

/// Bounds on where the camera may stand across (a) and up (b) its view, at one distance.
struct Room {
    float aLow, aHigh, bLow, bHigh;
    bool Fits() const { return aLow <= aHigh && bLow <= bHigh; }
};

/// Where the camera stands for one tilt and one pair of margins, and whether the width is what holds it back.
struct Placement {
    Quat turn;
    Vec3 position;
    bool widthFull;
};

/// Halvings in each search: far finer than a pixel or a tenth of a degree.
constexpr int kSteps = 24;

Vec2 WindowSize() {
    const platform::ScreenSize size = platform::GetScreenSize();
    return Vec2(size.width, size.height);
}

} // namespace

void ArenaCameraFit::OnLateUpdate() {
    if (WindowSize() != fittedFor) Fit();
}

float ArenaCameraFit::Tilt() const {
    const Vec3 forward = object.Rotation() * Vec3(0, 0, 1);
    return Degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));
}

void ArenaCameraFit::Fit() {
    const Camera* camera = object.Get<Camera>();
    const Vec2 window = WindowSize();
    if (!camera || window.x <= 0 || window.y <= 0) return;
    if (!given) given = object.Rotation() * Vec3(0, 0, 1);
    // A point at view depth z shows (x / z) * zoom pixels from the middle of the window, whatever the turn.
    const Vec3 ahead = object.Position() + object.Rotation() * Vec3(0, 0, 1);
    const float zoom =
        camera->WorldToScreen(ahead + object.Rotation() * Vec3(1, 0, 0)).x - camera->WorldToScreen(ahead).x;
    if (zoom <= 0) return;
    fittedFor = window;
    const float across = window.x * (0.5f - side) / zoom;
    const Vec3 heading = glm::normalize(Vec3(given->x, 0, given->z) + Vec3(0, 0, 1e-6f));
    const float leastTilt = std::asin(std::clamp(-given->y, -1.0f, 1.0f));

    const auto place = [&](float tilt, float above, float below) {
        const Quat turn = LookAlong(heading * std::cos(tilt) - Vec3(0, std::sin(tilt), 0));
        const Vec3 right = turn * Vec3(1, 0, 0);
        const Vec3 up = turn * Vec3(0, 1, 0);
        const Vec3 forward = turn * Vec3(0, 0, 1);
        const float upward = (window.y / 2 - above) / zoom;
        const float downward = (window.y / 2 - below) / zoom;
        // Each corner of the room's box, in the camera's axes about the room's middle.
        std::array<Vec3, 8> corners;
        int index = 0;
        for (const float x : {-halfSize.x, halfSize.x})
            for (const float y : {0.0f, height})
                for (const float z : {-halfSize.y, halfSize.y}) {
                    const Vec3 offset(x, y, z);
                    corners[index++] = {glm::dot(offset, right), glm::dot(offset, up),
                                        glm::dot(offset, forward)};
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
                room.bLow = std::max(room.bLow, corner.y - upward * depth);
                room.bHigh = std::min(room.bHigh, corner.y + downward * depth);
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
        // Up and down, the room's nearer and farther edges move apart unevenly: the height that centres its
        // picture in the band, with as much clear above as below.
        const auto gaps = [&](float b) {
            float highest = -std::numeric_limits<float>::max();
            float lowest = std::numeric_limits<float>::max();
            for (const Vec3& corner : corners) {
                const float seen = (corner.y - b) / (corner.z + farther);
                highest = std::max(highest, seen);
                lowest = std::min(lowest, seen);
            }
            return (upward - highest) - (lowest + downward);
        };
        float bLow = room.bLow;
        float bHigh = room.bHigh;
        for (int step = 0; step < kSteps; ++step) {
            const float middle = (bLow + bHigh) / 2;
            (gaps(middle) < 0 ? bLow : bHigh) = middle;
        }
        const float b = (bLow + bHigh) / 2;
        return Placement{turn, centre + right * a + up * b - forward * farther,
                         room.aHigh - room.aLow <= room.bHigh - room.bLow};
    };

    const float scale = std::min(window.x / engine::kDesignSize.x, window.y / engine::kDesignSize.y);
    const float leastAbove = window.y * top;
    const float leastBelow = window.y * bottom;
    clearAbove = std::max(leastAbove, clearTop * scale);
    clearBelow = std::max(leastBelow, clearBottom * scale);
    const float mostTilt = std::max(leastTilt, Radians(steepest));
    Placement placed = place(leastTilt, clearAbove, clearBelow);
    if (placed.widthFull) {
        // Height to spare: the least steep tilt at which the room fills it too, or the steepest.
        float low = leastTilt;
        float high = mostTilt;
        if (place(high, clearAbove, clearBelow).widthFull) low = high;
        for (int step = 0; step < kSteps && low < high; ++step) {
            const float middle = (low + high) / 2;
            (place(middle, clearAbove, clearBelow).widthFull ? low : high) = middle;
        }
        placed = place(low, clearAbove, clearBelow);
    } else {
        // Too low for the bands: the room reaches under them, as little as fills the width.
        const float bandAbove = clearAbove;
        const float bandBelow = clearBelow;
        const auto margins = [&](float share) {
            clearAbove = bandAbove + (leastAbove - bandAbove) * share;
            clearBelow = bandBelow + (leastBelow - bandBelow) * share;
            return place(leastTilt, clearAbove, clearBelow);
        };
        float low = 0;
        float high = 1;
        for (int step = 0; step < kSteps; ++step) {
            const float middle = (low + high) / 2;
            (margins(middle).widthFull ? high : low) = middle;
        }
        placed = margins(high);
    }
    object.SetRotation(placed.turn).SetPosition(placed.position);
}

} // namespace game
