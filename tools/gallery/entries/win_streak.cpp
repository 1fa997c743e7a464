/*
 * Registers pictures of the win streak: its introduction, its ladder, its chest and the warning
 * before it is lost. Each helper writes the streak's saved state first and shows the screen
 * afterwards. A different step of the ladder thus needs only another number and no levels won.
 */
#include "drive/ui_search.h"
#include "gallery/gallery.h"
#include "platform/storage/preferences.h"
#include "progression/win_streak/popup_lose_win_streak.h"
#include "progression/win_streak/win_streak_helper.h"
#include "progression/win_streak/win_streak_panel.h"
#include "puzzle/progress/popup_hard_level.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

// Length and claimed maximum get the same number, so the ladder stands at a step that already
// counts as claimed. Whether a reward is shown depends on `hasReward` alone: Climb(5, false) gives
// the plain ladder, Climb(7, true) the one with a chest.
void Climb(int streak, bool hasReward) {
    WinStreakHelper::SetIsShowIntroWinstreak();
    WinStreakHelper::SetWinStreakLength(streak);
    WinStreakHelper::SetMaxStreakClaimed(streak);
    Screens().winStreakPanel->Show(true, true, hasReward);
}

// Deletes the saved key first, so that no earlier showing of the introduction counts, then opens
// the panel without a reward.
void Introduce(Driver&) {
    platform::Preferences::DeleteKey("IsShowIntroWinStreakReliable");
    Screens().winStreakPanel->Show(true, true, false);
}

void PeekAtTop(Driver& game) {
    Climb(13, false);
    Click(game, "step15/chestInfoBtn");
}

void ShowHardLevelSection(Driver&) {
    WinStreakHelper::SetFirstWinStreak(false);
    WinStreakHelper::SetWinStreakLength(2);
    Screens().PopupHardLevel->Show(true, true);
    Screens().PopupHardLevel->ShowWinStreakPopup();
}

const GalleryEntry section({.name = "PopupWinStreak", .open = ShowHardLevelSection, .settle = 1});
const GalleryEntry intro({.name = "WinStreakPanel_intro", .open = Introduce, .settle = 5});
const GalleryEntry ladder({.name = "WinStreakPanel", .open = [](Driver&) { Climb(5, false); }});
const GalleryEntry top({.name = "WinStreakPanel_top", .open = PeekAtTop, .settle = 0.1});
const GalleryEntry chest({.name = "PopupOpenChestWinstreak",
                          .open = [](Driver&) { Climb(7, true); },
                          .settle = 3});
// Plays the chest through to its end. The first wait equals the settle time of
// PopupOpenChestWinstreak, so the chest is clicked at the moment which that entry pictures; the
// second gives the opened chest time to offer its button.
void CollectChest(Driver& game) {
    Climb(7, true);
    game.Wait(3);
    Click(game, "openChestBtn");
    game.Wait(3);
    Click(game, "Collect");
}

const GalleryEntry paid({.name = "WinStreakPanel_paid", .open = CollectChest, .settle = 0.1});
const GalleryEntry warning({.name = "PopupLoseWinStreak", .open = [](Driver&) {
                                WinStreakHelper::SetWinStreakLength(4);
                                Screens().OpenPopupLoseStreak();
                            }});

} // namespace
} // namespace game
