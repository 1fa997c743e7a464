#include "economy/city/city_footprint.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using engine::Vec2;

/// The unit directions of the rectangle's sides on the ground.
std::array<Vec2, 2> Axes(float turn) {
    const float radians = glm::radians(turn);
    // As a turn about y carries x and z: x' = x cos + z sin, z' = z cos - x sin.
    return {Vec2(std::cos(radians), -std::sin(radians)), Vec2(std::sin(radians), std::cos(radians))};
}

} // namespace

Vec2 CityFootprint::ToGround(Vec2 local) const {
    const auto [x, z] = Axes(turn);
    return at + x * local.x + z * local.y;
}

std::array<Vec2, 4> CityFootprint::Corners() const {
    return {ToGround(low), ToGround({high.x, low.y}), ToGround(high), ToGround({low.x, high.y})};
}

bool CityFootprint::Overlaps(const CityFootprint& other, float slack) const {
    // Two convex shapes overlap unless one of their sides' directions holds them apart.
    const std::array<Vec2, 4> mine = Corners();
    const std::array<Vec2, 4> theirs = other.Corners();
    const auto [a, b] = Axes(turn);
    const auto [c, d] = Axes(other.turn);
    for (const Vec2 axis : {a, b, c, d}) {
        const auto span = [axis](const std::array<Vec2, 4>& corners) {
            float least = glm::dot(corners[0], axis);
            float most = least;
            for (const Vec2 corner : corners) {
                least = std::min(least, glm::dot(corner, axis));
                most = std::max(most, glm::dot(corner, axis));
            }
            return Vec2(least, most);
        };
        const Vec2 one = span(mine);
        const Vec2 two = span(theirs);
        if (std::min(one.y, two.y) - std::max(one.x, two.x) <= slack) return false;
    }
    return true;
}

bool CityFootprint::Near(Vec2 point, float margin) const {
    const auto [x, z] = Axes(turn);
    const Vec2 local{glm::dot(point - at, x), glm::dot(point - at, z)};
    return local.x >= low.x - margin && local.x <= high.x + margin && local.y >= low.y - margin &&
           local.y <= high.y + margin;
}

} // namespace game
