#pragma once

#include <climits>

#include "engine/ui/widget.h"

// The one walk over the interface, so that drawing, hit testing and inspection agree on what is where.
// Internal to engine/ui.
namespace engine {

class Canvas;

/// Is shown each active rectangle, back to front.
class UiVisitor {
public:
    /// The context includes the object's own widgets. Returns whether to go on to its children.
    virtual bool Visit(Rect& rect, const UiContext& context) = 0;

protected:
    ~UiVisitor() = default;
};

void WalkCanvases(UiVisitor& visitor, int lowestOrder = INT_MIN, int highestOrder = INT_MAX);

/// The first canvas also adds the interface to the frame.
void RegisterCanvas(Canvas& canvas);

} // namespace engine
