/*
 * Lists each new widget with its object's rectangle, where the tree walk finds it.
 */
#include "engine/ui/widget.h"

namespace engine {

Widget::Widget() : rect(object.GetOrAdd<Rect>()) {
    rect.widgets.emplace_back(this);
}

} // namespace engine
