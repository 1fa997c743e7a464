#pragma once

// Internal to engine/physics: where a ray enters a ball, a capsule or a box, worked out exactly for each
// kind, in double precision. It knows nothing of the simulation.

#include <optional>

#include "engine/physics/physics_3d.h"

namespace engine::detail {

using DVec3 = glm::dvec3;

/// Where a ray first enters a shape: the share of its length, and the surface's outward normal.
struct Entry {
    double along;
    DVec3 normal;
};

/// Into a ball of radius `radius` about `center`, from `from` along `span`; nothing from inside.
std::optional<Entry> EnterBall(DVec3 from, DVec3 span, DVec3 center, double radius);
/// Into the capsule round the segment from `low` to `high`; nothing from inside.
std::optional<Entry> EnterCapsule(DVec3 from, DVec3 span, DVec3 low, DVec3 high, double radius);
/// Into the box of half sizes `half` about the origin; nothing from inside.
std::optional<Entry> EnterBox(DVec3 from, DVec3 span, DVec3 half);

/// A collider's shape as it stands in the world, in the terms its entry needs.
struct Placed {
    Collider3D::Kind kind = Collider3D::Kind::Box;
    DVec3 center{0};
    glm::dquat turn{1, 0, 0, 0};
    glm::dquat back{1, 0, 0, 0};
    /// Of a box.
    DVec3 half{0};
    /// The ends of a capsule's segment.
    DVec3 low{0};
    DVec3 high{0};
    /// Of a ball or a capsule.
    double radius = 0;
};

/// The shape placed with its collider's centre at `center`, turned by `turn`.
Placed Place(const Collider3D::Shape& shape, DVec3 center, glm::dquat turn);

/// Where the ray from `from` along `span` enters the placed shape; nothing from inside.
std::optional<Entry> Enter(const Placed& placed, DVec3 from, DVec3 span);

} // namespace engine::detail
