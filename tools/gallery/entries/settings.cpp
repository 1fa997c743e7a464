/*
 * Registers pictures of the settings and pause screens. The first two show the same screen and
 * differ only in the flag given to Open; the third is a screen of its own. All are opened from the
 * lobby, with no level running.
 */
#include "gallery/gallery.h"
#include "screens/router/ui_controller.h"
#include "screens/settings/ui_pause_game.h"
#include "screens/settings/ui_setting.h"

namespace game {
namespace {

const GalleryEntry settings({.name = "UISetting",
                             .open = [](Driver&) { Screens().UIPauseIngame->Open(false); }});
const GalleryEntry pause({.name = "UISetting_pause",
                          .open = [](Driver&) { Screens().UIPauseIngame->Open(true); }});
const GalleryEntry pauseGame({.name = "UIPauseGame",
                              .open = [](Driver&) { Screens().UIPauseGame->Show(true); }});

} // namespace
} // namespace game
