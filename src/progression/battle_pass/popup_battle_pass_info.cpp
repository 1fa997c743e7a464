/*
 * Builds a fixed guide of three steps and lets both the confirm button and the corner button close
 * it. It keeps no state and reads none, so what the steps say must be changed here if the rules
 * change.
 */
#include "progression/battle_pass/popup_battle_pass_info.h"

#include "progression/rewards/feature_screen_parts.h"
#include "screens/kit/kit.h"

namespace game {

PopupBattlePassInfo::PopupBattlePassInfo() {
    Panel& board = BuildPopup("BATTLE PASS", {920, 1190});
    board.ribbon.SetTone(palette::kPremium);
    const GuideStep steps[] = {
        {"step1", "icons/key", "Every level you win earns a key."},
        {"step2", "gifts/combo_box_3", "Keys open steps, and every step holds a prize!"},
        {"step3", "gifts/premium_path", "Go Premium for a second, richer prize."}};
    AddGuideSteps(board, steps, palette::kPremium);
    CloseOnClick(AddChild<SlabButton>(board, "btnClose", "Got it!").Pin(Anchor::Bottom, {0, 80}));
    CloseOnClick(board.AddCloseButton("btnExit"));
}

} // namespace game
