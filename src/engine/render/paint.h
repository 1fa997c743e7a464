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

/// The light of a world that a 3D camera shows (`Camera::is3D`): a sun and the fill of the sky, fixed in the
/// world so that a camera that pans or turns does not move the shading. Directions are unit vectors with y
/// up. A surface that faces the sun shows about its own colour; the sky keeps the side away from it bright.
struct WorldLight {
    /// High, and from over the left shoulder of a camera that looks along +z.
    Vec3 towardsSun = glm::normalize(Vec3(-0.3f, 0.75f, -0.6f));
    /// The world's up: the sky lights from there, and the ground from the other way.
    Vec3 up{0, 1, 0};
    /// Each adds light in proportion to the colour: a surface facing the sun gets the sun and nearly all of
    /// the sky's fill, which comes to about 1, and one facing away keeps about 0.6 of its colour.
    Color sun{0.42f, 0.4f, 0.37f};
    Color sky{0.62f, 0.64f, 0.7f};
    Color ground{0.56f, 0.53f, 0.49f};
    /// How much a gloss of 1 adds where the sun glints, 0..1.
    float glint = 0.35f;

    bool operator==(const WorldLight&) const = default;
};

struct MeshPaint {
    Color color = kWhite;
    /// Shaded by the one light, which shines from the viewer's upper left (or by the world's light, in a
    /// 3D camera).
    bool lit = true;
    /// The strength of the highlight, 0..1. A mesh with a picture has none.
    float gloss = 0.5f;
    Sprite picture;
    bool doubleSided = false;
    bool additive = false;
    /// Across the mesh's own x and y.
    Fill fill;
    /// How far the picture has slid along its width, 0..1; it repeats. Only in a 3D camera.
    float slide = 0;
    /// In place of a picture, a disc across uv 0..1 that fades from the middle out to clear at its rim, as
    /// a contact shadow does. Only in a 3D camera.
    bool softDisc = false;

    bool operator==(const MeshPaint&) const = default;
};

} // namespace engine
