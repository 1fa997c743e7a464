#pragma once

#include "engine/assets/sprite.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

// How the things in a DrawList are coloured. Lengths are in the units of what is drawn, y up.
namespace engine {

/// One colour, or a gradient from top to bottom.
struct Tint {
    Color top;
    Color bottom;

    constexpr Tint(Color color = kWhite) : top(color), bottom(color) {}
    constexpr Tint(Color top, Color bottom) : top(top), bottom(bottom) {}

    bool operator==(const Tint&) const = default;
};

/// The side from which a partly filled shape grows. The radial fills start at twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// The part of a shape that is shown.
struct Fill {
    FillFrom from = FillFrom::Left;
    float amount = 1;

    bool operator==(const Fill&) const = default;
};

struct SpritePaint {
    Tint tint;
    /// Keeps the sprite's borders at `borderScale` times their size and stretches the rest.
    bool sliced = false;
    float borderScale = 1;
    Fill fill;
    /// Adds light rather than covering what is behind.
    bool additive = false;

    bool operator==(const SpritePaint&) const = default;
};

struct RoundedRectPaint {
    Tint tint;
    /// At most half the shorter side, so a huge radius makes a pill or a circle.
    float radius = 0;
    /// The width over which the edge fades, half inside and half outside: for shadows and glows.
    float softness = 0;
    /// Above zero: only a band this wide inside the edge is drawn.
    float stroke = 0;
    Fill fill;

    bool operator==(const RoundedRectPaint&) const = default;
};

struct TextPaint {
    Color color = kWhite;
    Color outlineColor = kClear;
    /// Outside the letters; at most a fifth of the text's size.
    float outlineWidth = 0;
    Color shadowColor = kClear;
    Vec2 shadowOffset{0};

    bool operator==(const TextPaint&) const = default;
};

struct LinePaint {
    Color color = kWhite;
    float width = 1;
    /// Joins the last point to the first. An open line has round ends.
    bool closed = false;

    bool operator==(const LinePaint&) const = default;
};

struct MeshPaint {
    Color color = kWhite;
    /// Shaded by the one light, which shines from the viewer's upper left.
    bool lit = true;
    /// The strength of the highlight, 0..1. A mesh with a picture has none.
    float gloss = 0.5f;
    Sprite picture;
    bool doubleSided = false;
    bool additive = false;
    /// Across the mesh's own x and y.
    Fill fill;

    bool operator==(const MeshPaint&) const = default;
};

} // namespace engine
