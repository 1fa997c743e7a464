#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace engine {

class Object;

/// A text or a button as the player sees it. Anything with a pointer handler counts as a button.
struct UiItem {
    Ref<Object> object;
    std::string path;
    /// As it was set, tags included. For a button, the first text inside it.
    std::string text;
    /// In screen pixels from the top left. For a text, of its lines rather than its rectangle.
    Vec2 center{0};
    Vec2 size{0};
    bool button = false;
    /// For a text inside a button, whether that button is.
    bool enabled = true;
    /// A tap at its centre would reach it.
    bool reachable = false;
    /// A text that does not fit its rectangle.
    bool overflows = false;
    /// Part of it is outside the view or cut off by clipping, as is usual inside a scroll view.
    bool clipped = false;
    bool inScrollView = false;
};

/// Every text and button of which something can be seen, back to front.
std::vector<UiItem> InspectUi();

} // namespace engine
