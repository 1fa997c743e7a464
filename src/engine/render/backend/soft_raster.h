#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/render/backend/bitmap.h"
#include "engine/render/backend/geometry.h"

namespace engine {

/// Blends triangles into a small bitmap as GL would, with `texture` giving an opaque colour for each uv.
void Rasterise(const Geometry& geometry, Bitmap& target, const std::function<Color(Vec2)>& texture);

} // namespace engine
