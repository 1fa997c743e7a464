/*
 * Plain ground-plane maths on headings stored as (x, z), with no state of its own.
 */
#include "modes/character/compass/compass_heading.h"

#include <algorithm>
#include <cmath>

namespace game::compass {

float SignedAngle(Vec2 from, Vec2 to) {
    const double lengths = std::sqrt(double(glm::dot(from, from)) * double(glm::dot(to, to)));
    if (lengths < 1e-15) return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const double cosine = std::clamp(double(glm::dot(from, to)) / lengths, -1.0, 1.0);
    const float angle = static_cast<float>(glm::degrees(std::acos(cosine)));
    const float cross = from.x * to.y - from.y * to.x;
    return cross >= 0 ? angle : -angle;
}

Vec3 StripPlace(float degrees, Vec3 low, Vec3 high) {
    // An angle of 90 gives 270 / 360 = 0.75 of the way; angles beyond the ends stop there.
    const float t = std::clamp((degrees + 180) / 360, 0.0f, 1.0f);
    return glm::mix(low, high, t);
}

Vec2 GroundHeading(Quat rotation) {
    const Vec3 forward = rotation * Vec3(0, 0, 1);
    return {forward.x, forward.z};
}

} // namespace game::compass
