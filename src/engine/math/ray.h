#pragma once

#include "engine/math/math.h"

namespace engine {

/// A half-line in world space.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

} // namespace engine
