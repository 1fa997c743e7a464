#pragma once

#include "engine/render/backend/bitmap.h"
#include "engine/text/font.h"

namespace engine {

/// A glyph as its distance to the outline, from which one picture gives sharp letters and outlines at any
/// size. Every channel runs from 0, at kReach texels outside, to 255 at as many inside.
struct DistanceField {
    static constexpr float kTexelsPerEm = 64;
    static constexpr float kReach = 15;

    /// Empty for a space.
    Bitmap bitmap;
    /// What the bitmap covers, in ems from the pen position.
    Bounds2 box;
};

DistanceField MakeDistanceField(const Glyph& glyph);

/// The distance field of a disc: 255 at the middle texel, falling to 0 at those in the middle of each side.
Bitmap MakeCone();

} // namespace engine
