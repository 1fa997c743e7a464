#pragma once

#include <optional>

#include "engine/math/math.h"

// What a character controller asks of the 3D world as it moves itself.
namespace engine {

class Collider3D;

namespace detail {

struct SweepHit {
    Collider3D* collider = nullptr;
    /// Of unit length, from the surface met toward the capsule.
    Vec3 normal{0};
    /// How far the centre went before the capsule touched.
    float distance = 0;
};

/// The first obstacle of `mover` (a collider on a layer that its own layer collides with, not a trigger, not
/// one that it ignores) that an upright capsule meets when its centre goes from `from` along the unit
/// `direction` for `distance`. A surface that it moves away from is not met.
std::optional<SweepHit> SweepCapsule(const Collider3D& mover, float radius, float height, Vec3 from,
                                     Vec3 direction, float distance);

/// The move that takes the upright capsule centred at `at` out of the obstacles that it overlaps, the
/// deepest contact of each: zero when it is free.
Vec3 PushOut(const Collider3D& mover, float radius, float height, Vec3 at);

} // namespace detail
} // namespace engine
