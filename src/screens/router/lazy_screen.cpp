/*
 * Gives LazyScreen the steps that need no screen class: finding, hiding and making the root
 * object.
 */
#include "screens/router/lazy_screen.h"

#include "engine/ui/rect.h"
#include "screens/base/ui_canvas.h"

namespace game {

UICanvas* LazyScreenBase::IfBuilt() const {
    return dynamic_cast<UICanvas*>(screen.Get());
}

void LazyScreenBase::Deactivate() const {
    if (UICanvas* canvas = IfBuilt()) canvas->Show(false);
    if (screen) screen->object.SetActive(false);
}

Object& LazyScreenBase::CreateRoot() const {
    Object& root = AddChild(LayerRoot(layer), name).Stretch().object;
    // Inactive before the component is added, so the first use builds the screen unseen.
    root.SetActive(false);
    return root;
}

} // namespace game
