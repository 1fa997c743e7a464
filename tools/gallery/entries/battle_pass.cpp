/*
 * Stages the battle pass screen at chosen points of a season and registers each as a gallery
 * entry. Progress is written to the preferences and BattlePassHelper first and the screen is
 * opened last, so that it opens on the staged state. Reach does this for most entries, and
 * whatever is changed after it needs another open to show.
 */
#include "drive/ui_search.h"
#include "gallery/gallery.h"
#include "platform/storage/preferences.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "progression/battle_pass/ui_battle_pass.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

void Reach(int milestone, bool hasPremium) {
    platform::Preferences::SetInt("battle_pass_milestone", milestone);
    BattlePassHelper::SetCurrentMilestoneProgress(1);
    BattlePassHelper::SetBattlePassClaimStatus("1111");
    BattlePassHelper::SetUnlockPremiumPath(hasPremium);
    // False is what the PopupBattlePassInfo entry sets to bring up the info popup, so true keeps
    // that popup out of the other pictures.
    BattlePassHelper::SetShowInfoBattlePass(true);
    Screens().OpenUiBattlePass();
}

void ShowWithoutOffer(Driver& game) {
    Reach(5, false);
    Click(game, "popupBuyPremium/btnBack");
}

void ShowBoxContents(Driver& game) {
    Reach(20, true);
    game.Wait(1);
    Click(game, "milestone20/premiumReward/btnInfor");
}

void EndSeason(Driver&) {
    // Dates the season last taken part in 14 days before the current one began. This has to
    // precede Reach, which opens the screen.
    BattlePassHelper::SetParticipatedSeasonStartTime(BattlePassHelper::GetTimeStartSeason().AddDays(-14));
    Reach(12, false);
}

const GalleryEntry pass({.name = "UIBattlePass", .open = ShowWithoutOffer});
const GalleryEntry box({.name = "UIBattlePass_box", .open = ShowBoxContents, .settle = 1});
const GalleryEntry bank({.name = "UIBattlePass_bank", .open = [](Driver&) { Reach(30, true); }});
const GalleryEntry claimed({.name = "UIBattlePass_claimed", .open = [](Driver&) {
                                Reach(30, true);
                                // Replaces the four characters that Reach wrote with thirty, as
                                // many as the milestone reached.
                                BattlePassHelper::SetBattlePassClaimStatus(std::string(30, '3'));
                                Screens().OpenUiBattlePass();
                            }});
const GalleryEntry info({.name = "PopupBattlePassInfo", .open = [](Driver&) {
                             BattlePassHelper::SetShowInfoBattlePass(false);
                             Screens().OpenUiBattlePass();
                         }});
const GalleryEntry offer({.name = "PopupBuyBattlePassPremium",
                          .open = [](Driver&) { Reach(2, false); },
                          .settle = 3});
const GalleryEntry seasonEnd({.name = "PopupBattlePassEndSeason", .open = EndSeason});

} // namespace
} // namespace game
