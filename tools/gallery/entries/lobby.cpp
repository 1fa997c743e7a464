/*
 * Registers pictures of the lobby at several stages of progress and of the popups and overlays
 * that open from it. Where the lobby itself is the subject, the entry's `level` and `prepare` do
 * the work and there is no `open`, since the driver already stops in the lobby. The others click a
 * button, call the screen directly or change a condition such as the network and let the game
 * react.
 */
#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/wallet/profile.h"
#include "drive/ui_search.h"
#include "gallery/gallery.h"
#include "platform/services/reachability.h"
#include "screens/lobby/simple_lobby_panel.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/overlays/popup_dialog_canvas.h"
#include "screens/overlays/waiting_canvas.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

// Imitates the return from a won level without playing one. The flag goes first, so that it is set
// when the lobby sets up its animation.
void ComeBackFromWin(Driver&) {
    GameManager::Instance()->SetIsBackFromLevel(true);
    Screens().UiMainLobby->SetupAnimationLevelUp();
}

// The play count has to be in place before the game starts, so it is written in `prepare` and not
// in `open`.
const GalleryEntry first({.name = "UiMainLobby_1", .level = 1, .prepare = [] {
                              PlayerDataManager::SetPlayTimes(3);
                          }});
const GalleryEntry reduced({.name = "UiMainLobby_reduced", .level = 5, .open = ComeBackFromWin, .settle = 4});
const GalleryEntry locked({.name = "UiMainLobby_locked_tab",
                           .level = 5,
                           .open = [](Driver& driver) { Click(driver, "btnTaskDailyChallenge"); },
                           .settle = 0.5});
const GalleryEntry hard({.name = "UiMainLobby_10", .level = 10});
const GalleryEntry weekly({.name = "UiMainLobby_12", .level = 12});
// The special level is set to the very level the player has reached; the two 17s have to change
// together.
const GalleryEntry special({.name = "UiMainLobby_special", .level = 17, .prepare = [] {
                                PlayerDataManager::SetLevelSpecial(17);
                            }});
// Leaves out everything but the name, so it shows the lobby at the default level 36 after the
// default two seconds.
const GalleryEntry full({.name = "UiMainLobby_36"});
// Hides the main lobby first, so that the panel does not appear on top of it.
const GalleryEntry simple({.name = "SimpleLobbyPanel", .level = 1234, .open = [](Driver&) {
                               Screens().UiMainLobby->ShowAniHide();
                               Screens().simpleLobbyPanel->Show(true);
                           }});

const GalleryEntry starter({.name = "PopupStarterPack",
                            .open = [](Driver& driver) { Click(driver, "btnStarterPack"); }});
const GalleryEntry mega({.name = "PopupStarterPack_mega",
                         .open = [](Driver&) { Screens().OpenPopupPack(IdPack::MEGA_BUNDLE); }});
// Asks for 150 more than the player has, so the sum is short whatever the purse holds: with 1240
// gold the popup is opened for 1390.
const GalleryEntry poor({.name = "PopupNotEnoughGold", .open = [](Driver&) {
                             Screens().OpenPopupNotEnoughGold(Profile::GetGold() + 150);
                         }});
const GalleryEntry hint({.name = "PopupHint", .open = [](Driver&) { Screens().OpenPopupHint(); }});

const GalleryEntry cover({.name = "AnimationLoading", .open = [](Driver&) { Screens().OpenLoading(true); }});
const GalleryEntry noVideo({.name = "PopupDialogCanvas",
                            .open = [](Driver&) { PopupDialogCanvas::Instance()->Show("No Video!"); }});
const GalleryEntry waiting({.name = "WaitingCanvas",
                            .open = [](Driver&) { WaitingCanvas::Instance()->Show("One moment", {}, 15); }});
// The network is cut only after the game has started and reached the lobby. Nothing opens the
// popup here: the game has 11 seconds to notice and bring it up.
const GalleryEntry offline({.name = "PopupNoInternet",
                            .open = [](Driver&) { platform::SetNetworkReachable(false); },
                            .settle = 11});

} // namespace
} // namespace game
