#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// X points right, y up and z away from the viewer. Angles are degrees; a positive turn about z is
// counter-clockwise on the screen.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// Not clamped: `t` outside 0..1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// To the nearest integer, halves to the even neighbour; saturates, and gives 0 for NaN.
int RoundToInt(double value);

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in 0..360.
Vec3 ToEuler(Quat rotation);

/// An axis-aligned rectangle.
struct Bounds2 {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Bounds2 Intersection(const Bounds2& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Bounds2&) const = default;
};

} // namespace engine
