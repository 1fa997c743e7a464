#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/math/math.h"

namespace game {

/// Vectors on the ground plane, XZ. Angles are degrees from x toward z.
class VectorUlti {
public:
    using Component = std::optional<float>;

    static Vec3 GetVectorFromAngle(float angle) {
        return {std::cos(Radians(angle)), 0, std::sin(Radians(angle))};
    }

    /// From 0 to 360; 0 for a vector too short to have a direction.
    static float GetAngleFromVector(Vec3 direction) {
        if (glm::length(direction) <= 1e-5f) return 0;
        const float angle = Degrees(std::atan2(direction.z, direction.x));
        return angle < 0 ? angle + 360 : angle;
    }

    /// A copy with the given components replaced.
    static Vec3 Set(Vec3 v, Component x = {}, Component y = {}, Component z = {}) {
        return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
    }
    static Vec2 Set(Vec2 v, Component x = {}, Component y = {}) { return {x.value_or(v.x), y.value_or(v.y)}; }

    static Vec3 Move(Vec3 v, Vec3 direction) { return v + direction; }
    static Vec2 ToVectorXZ(Vec3 v) { return {v.x, v.z}; }
    static Vec3 ToVectorXZ(Vec2 v) { return {v.x, 0, v.y}; }
};

} // namespace game
