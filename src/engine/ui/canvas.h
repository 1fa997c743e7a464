#pragma once

#include <climits>
#include <optional>

#include "engine/ui/canvas_space.h"
#include "engine/ui/widget.h"

namespace engine {

/// The root of an interface tree: only what is below a canvas is drawn and hit. It fills the view, or
/// its parent when it is inside another canvas. Disabling it hides the tree, whose objects stay active.
class Canvas : public Placed<Canvas> {
public:
    /// Higher orders are in front; equal ones in the order made. Without an order, a root canvas has 0
    /// and an inner one is drawn at its place in the tree. An inner one with an order escapes clipping.
    /// Canvases with a negative order are drawn behind the cameras.
    explicit Canvas(std::optional<int> sortOrder = std::nullopt);

    int SortOrder() const { return sortOrder.value_or(0); }
    void SetSortOrder(std::optional<int> order) { sortOrder = order; }
    bool HasSortOrder() const { return sortOrder.has_value(); }

private:
    std::optional<int> sortOrder;
};

/// Records the canvases whose sort order is within the range, back to front.
void RecordCanvases(DrawList& list, int lowestOrder = INT_MIN, int highestOrder = INT_MAX);

} // namespace engine
