#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// A widget that stops the pointer, with what it inherits.
struct HitTarget {
    Widget* widget = nullptr;
    UiContext context;
    /// Its rectangle's place in the walk over the interface: higher is in front.
    int depth = 0;
};

/// Everything that takes hits at this moment. It holds plain pointers: use it and drop it.
class HitTargets {
public:
    HitTargets();
    /// The frontmost at a point on the canvas, or null.
    const HitTarget* At(Vec2 point) const;

private:
    std::vector<HitTarget> targets;
};

/// The object that a press at a point on the canvas would land on, or null.
Object* HitTest(Vec2 point);

/// The object whose pointer handlers answer for a hit on this one, or null.
Object* FindPointerReceiver(Object& hit);

} // namespace engine
