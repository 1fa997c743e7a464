#pragma once

#include <array>

#include "engine/math/math.h"

namespace game {

/// What a thing of a town covers on the ground: a rectangle in the thing's own axes, placed at `at` (x and z,
/// metres) and turned `turn` degrees about y, as the thing itself is. The layout check keeps footprints apart
/// and on the island; the navigation mesh keeps people out of those that stand up from the ground.
struct CityFootprint {
    engine::Vec2 at{0};
    float turn = 0;
    /// Of the rectangle, in the thing's axes about `at`.
    engine::Vec2 low{0}, high{0};

    /// x and z of a point in the thing's axes, placed on the ground.
    engine::Vec2 ToGround(engine::Vec2 local) const;
    std::array<engine::Vec2, 4> Corners() const;
    engine::Vec2 Middle() const { return ToGround((low + high) / 2.0f); }
    engine::Vec2 Size() const { return high - low; }
    /// Whether the two cover common ground deeper than `slack` metres, so that things that only touch, such
    /// as the pieces of a fence, pass.
    bool Overlaps(const CityFootprint& other, float slack) const;
    /// Whether a point lies within `margin` metres of the rectangle or inside it.
    bool Near(engine::Vec2 point, float margin) const;
};

} // namespace game
