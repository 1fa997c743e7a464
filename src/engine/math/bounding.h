#pragma once

#include "engine/math/math.h"

namespace engine {

/// The box around no points at all, to Include them in.
inline constexpr Bounds2 kNoBounds{Vec2(INFINITY), Vec2(-INFINITY)};

inline void Include(Bounds2& box, Vec2 point) {
    box = {glm::min(box.min, point), glm::max(box.max, point)};
}

} // namespace engine
