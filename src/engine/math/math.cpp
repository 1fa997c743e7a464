/*
 * Rounds to integers and converts between Euler angles and quaternions.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

int RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    // Clamping comes before the cast, which is undefined for values outside int.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), INT_MIN, INT_MAX));
}

Quat FromEuler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) *
           glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) *
           glm::angleAxis(Radians(degrees.z), Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    Vec3 angles(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    if (std::abs(sinX) > 0.99999f) { // Gimbal lock: y and z turn about the same axis.
        angles.y = std::atan2(-m[0][2], m[0][0]);
        angles.z = 0;
    }
    // Brings negative angles into range: -90 becomes 270.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

} // namespace engine
