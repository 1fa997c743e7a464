#pragma once

#include "core/prelude.h"
#include "engine/math/math.h"

namespace game::compass {

/// The angle that turns `from` onto `to` in the ground plane, in degrees from -180 to 180: positive
/// counter-clockwise, and +180 for opposite directions. Either vector of length 0 gives 0.
float SignedAngle(Vec2 from, Vec2 to);

/// Where an angle lies on a strip from `low` (-180 degrees) to `high` (+180), the middle for 0.
Vec3 StripPlace(float degrees, Vec3 low, Vec3 high);

/// The ground-plane heading (x and z) of where an object faces, along its z axis.
Vec2 GroundHeading(Quat rotation);

/// The world's south in the ground plane.
inline constexpr Vec2 kSouth{0, -1};

} // namespace game::compass
