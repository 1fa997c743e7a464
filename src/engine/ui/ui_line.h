#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// A line of even width with round ends, through points in the object's own space.
class UiLine : public Placed<UiLine, Graphic> {
public:
    UiLine(std::vector<Vec2> points, float width, Color color = kWhite);

    std::vector<Vec2> points;
    float width;

    void Draw(DrawList& list) const override;
};

} // namespace engine
