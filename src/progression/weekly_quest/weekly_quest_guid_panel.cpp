/*
 * Builds a how-to popup from three fixed steps of picture and text, all in the constructor. It
 * reads nothing from the quest table or the manager, so a change to the rules there has to be
 * carried into these texts by hand.
 */
#include "progression/weekly_quest/weekly_quest_guid_panel.h"

#include "progression/rewards/feature_screen_parts.h"
#include "screens/kit/kit.h"

namespace game {

WeeklyQuestGuidPanel::WeeklyQuestGuidPanel() {
    Panel& board = BuildPopup("HOW IT WORKS", {920, 1190});
    board.ribbon.SetTone(palette::kConfirm);
    AddBackgroundButton();
    const GuideStep steps[] = {
        {"step1", "weekly_quest/screws", "Win a level to collect all of its screws."},
        {"step2", "chests/gift_red_open", "Fill the bar and the quest's gift is yours."},
        {"step3", "features/calendar", "New quests start every week."}};
    AddGuideSteps(board, steps, palette::kConfirm);
    CloseOnClick(AddChild<SlabButton>(board, "btnClose", "Got it!").Pin(Anchor::Bottom, {0, 80}));
}

} // namespace game
