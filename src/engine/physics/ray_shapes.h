#pragma once

// Internal to engine/physics: where a ray enters a ball, a capsule or a box, worked out exactly for each
// kind, in double precision. It knows nothing of the simulation, and is inline for the many rays of a cone.

#include <algorithm>
#include <cmath>
#include <limits>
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
inline std::optional<Entry> EnterBall(DVec3 from, DVec3 span, DVec3 center, double radius) {
    const DVec3 off = from - center;
    const double a = glm::dot(span, span);
    const double b = glm::dot(off, span);
    const double c = glm::dot(off, off) - radius * radius;
    const double discriminant = b * b - a * c;
    if (c < 0 || b >= 0 || discriminant < 0) return std::nullopt;
    const double along = (-b - std::sqrt(discriminant)) / a;
    if (along > 1) return std::nullopt;
    return Entry{along, (off + span * along) / radius};
}
/// Into the capsule round the segment from `low` to `high`; nothing from inside.
inline std::optional<Entry> EnterCapsule(DVec3 from, DVec3 span, DVec3 low, DVec3 high, double radius) {
    const DVec3 axis = high - low;
    const double length = glm::length(axis);
    if (length <= 0) return EnterBall(from, span, low, radius);
    const DVec3 unit = axis / length;
    const DVec3 off = from - low;
    const double start = std::clamp(glm::dot(off, unit), 0.0, length);
    if (glm::distance(from, low + unit * start) < radius) return std::nullopt;
    // The side first: a ray that meets it there cannot have met an end before.
    const DVec3 across = off - unit * glm::dot(off, unit);
    const DVec3 spanAcross = span - unit * glm::dot(span, unit);
    const double a = glm::dot(spanAcross, spanAcross);
    const double b = glm::dot(across, spanAcross);
    const double discriminant = b * b - a * (glm::dot(across, across) - radius * radius);
    if (a > 0 && discriminant >= 0) {
        const double along = (-b - std::sqrt(discriminant)) / a;
        const double height = glm::dot(off + span * along, unit);
        if (along >= 0 && along <= 1 && height >= 0 && height <= length)
            return Entry{along, (across + spanAcross * along) / radius};
    }
    const std::optional<Entry> bottom = EnterBall(from, span, low, radius);
    const std::optional<Entry> top = EnterBall(from, span, high, radius);
    if (bottom && (!top || bottom->along <= top->along)) return bottom;
    return top;
}
/// Into the box of half sizes `half` about the origin; nothing from inside.
inline std::optional<Entry> EnterBox(DVec3 from, DVec3 span, DVec3 half) {
    double enter = -std::numeric_limits<double>::infinity();
    double exit = std::numeric_limits<double>::infinity();
    DVec3 normal(0);
    for (int i = 0; i < 3; ++i) {
        if (span[i] == 0) {
            if (std::abs(from[i]) > half[i]) return std::nullopt;
            continue;
        }
        const double side = span[i] > 0 ? -1 : 1;
        const double near = (side * half[i] - from[i]) / span[i];
        const double far = (-side * half[i] - from[i]) / span[i];
        if (near > enter) {
            enter = near;
            normal = DVec3(0);
            normal[i] = side;
        }
        exit = std::min(exit, far);
    }
    if (enter > exit || enter < 0 || enter > 1) return std::nullopt;
    return Entry{enter, normal};
}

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
inline Placed Place(const Collider3D::Shape& shape, DVec3 center, glm::dquat turn) {
    Placed placed;
    placed.kind = shape.kind;
    placed.turn = turn;
    placed.center = center;
    if (shape.kind == Collider3D::Kind::Sphere) {
        placed.radius = shape.size.x / 2.0;
    } else if (shape.kind == Collider3D::Kind::Capsule) {
        const int along = static_cast<int>(shape.axis);
        placed.radius = shape.size[(along + 1) % 3] / 2.0;
        DVec3 half(0);
        half[along] = std::max(shape.size[along] / 2.0 - placed.radius, 0.0);
        placed.low = placed.center - placed.turn * half;
        placed.high = placed.center + placed.turn * half;
    } else {
        placed.back = glm::inverse(placed.turn);
        placed.half = DVec3(shape.size) / 2.0;
    }
    return placed;
}

/// Where the ray from `from` along `span` enters the placed shape; nothing from inside.
inline std::optional<Entry> Enter(const Placed& placed, DVec3 from, DVec3 span) {
    if (placed.kind == Collider3D::Kind::Sphere) return EnterBall(from, span, placed.center, placed.radius);
    if (placed.kind == Collider3D::Kind::Capsule)
        return EnterCapsule(from, span, placed.low, placed.high, placed.radius);
    std::optional<Entry> entry =
        EnterBox(placed.back * (from - placed.center), placed.back * span, placed.half);
    if (entry) entry->normal = placed.turn * entry->normal;
    return entry;
}

} // namespace engine::detail
