#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

/// A line of even width through points in the world. Of its material only the colour shows.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    /// The points are relative to the object rather than in the world.
    bool local = false;
    bool closed = false;
    /// In world units.
    float width = 0.1f;
    Material material;

    void Record(DrawList& list, const CameraView& view) const override;
    /// The line's first point.
    Vec3 SortingPoint() const override;
};

} // namespace engine
