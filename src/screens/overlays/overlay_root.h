#pragma once

#include "engine/ui/rect.h"
#include "screens/base/screen_layers.h"

namespace game {

/// Spreads an object over the view, in front of every screen and of the loading cover.
inline void MoveToOverlayLayer(Object& object) {
    object.SetParent(&LayerRoot(ScreenLayer::Overlay), Keep::Local);
    object.GetOrAdd<Rect>().Stretch();
}

} // namespace game
