/*
 * Registers pictures of opened chests, using the game's own chest table for what is in them. The
 * popups are opened straight from the lobby, with no chest earned first.
 */
#include "core/player/player_data_manager.h"
#include "gallery/gallery.h"
#include "progression/rewards/data_chest.h"
#include "progression/rewards/popup_open_chest_bonus_level.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

// Returns a reference into the player data's table and not a copy, so it must not be kept beyond
// that table.
const InfoPackage& Chest(int id) {
    return PlayerDataManager::DataChest().listRewardChests.at(id);
}

const GalleryEntry oneGift({.name = "PopupOpenChest",
                            .open = [](Driver&) { Screens().OpenPopupOpenChest(0); }});
// The chest is claimed while the arguments are worked out, so the popup opens with the result of a
// claim already made.
const GalleryEntry manyGifts({.name = "PopupOpenChest_full", .open = [](Driver&) {
                                  Screens().OpenPopupOpenChest(DataChest::ClaimChest(Chest(3), "gallery"),
                                                               true);
                              }});
const GalleryEntry bonus(
    {.name = "PopupOpenChestBonusLevel",
     .open = [](Driver&) { Screens().popupOpenChestBonusLevel->ShowInTurn(Chest(2), "BONUS REWARD"); },
     .settle = 4});

} // namespace
} // namespace game
