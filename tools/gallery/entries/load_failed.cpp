/*
 * Registers the picture of the popup for a failed load, opened directly over the lobby without
 * making any load fail.
 */
#include "gallery/gallery.h"
#include "screens/load_failed/popup_load_failed.h"

namespace game {
namespace {

const GalleryEntry loadFailed({.name = "PopupLoadFailed", .open = [](Driver&) { PopupLoadFailed::Open(); }});

} // namespace
} // namespace game
