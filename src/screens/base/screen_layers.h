#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "platform/enum_names.h"

namespace game {

/// The interface's canvases, back to front. Within one, the screen shown last is in front.
///
///     Interactor  takes the presses meant for the board
///     Hud         the bars and buttons of a running level
///     Pages       the full screens that the lobby's tabs switch between
///     TopBar      the currencies
///     Cover       the loading cover
///     Overlay     toasts and the waiting screen
///     Service     ads, the store's sheet and the consent form
NAMED_ENUM(ScreenLayer, Interactor, Hud, Lobby, Pages, TabBar, Popups, TopBar, Cover, Overlay, Service);

/// A layer's canvas has the sort order of its index times this.
inline constexpr int kSortOrdersPerLayer = 10;

/// What the currency bar and the tab bar cover, in design pixels.
inline constexpr float kTopBarHeight = 160;
inline constexpr float kTabBarHeight = 190;
/// The middle of the currency bar's row below the view's top, and of the square buttons at its ends (a
/// level's pause button, a town's way back), in design pixels.
inline constexpr float kTopRowY = -82;
inline constexpr float kTopRowButtonSize = 104;

/// The view-filling parent of everything on a layer. It lasts for the whole run.
Object& LayerRoot(ScreenLayer layer);

/// Keeps this many design pixels at the bottom of the view free of the layers from Hud to TopBar: the
/// place of the banner.
void SetBottomInset(float inset);

} // namespace game
