#pragma once

#include "engine/ui/image.h"

namespace engine {

/// An antialiased rounded rectangle: what slabs, pills, bars, shadows and dimmers are made of.
class Box : public Placed<Box, FilledGraphic> {
public:
    /// A radius that makes a pill or a circle at any size.
    static constexpr float kRound = 1e6f;

    explicit Box(Color color = kWhite, float radius = 0);

    Box& SetRadius(float value);
    /// The graphic's colour multiplies the gradient, so this resets it to white.
    Box& SetGradient(Color top, Color bottom);
    /// Blurs the edge over this width, for shadows and glows.
    Box& SetSoftness(float width);
    /// Above zero: only a band this wide inside the edge is drawn.
    Box& SetStroke(float width);
    Box& SetFill(FillFrom from, float amount = 1);

    void Draw(DrawList& list) const override;

private:
    Tint gradient;
    float radius;
    float softness = 0;
    float stroke = 0;
};

} // namespace engine
