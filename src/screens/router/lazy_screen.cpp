#include "screens/router/lazy_screen.h"

#include "engine/ui/rect.h"

namespace game {

Object& LazyScreenBase::CreateRoot() const {
    Object& root = AddChild(LayerRoot(layer), name).Stretch().object;
    root.SetActive(false);
    return root;
}

} // namespace game
