/*
 * Registers pictures of the weekly quest's panels. Progress is added through the manager, not
 * written into the panels, so they show what the game makes of it.
 */
#include "gallery/gallery.h"
#include "progression/weekly_quest/weekly_quest_detail_panel.h"
#include "progression/weekly_quest/weekly_quest_guid_panel.h"
#include "progression/weekly_quest/weekly_quest_manager.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

// Progress goes in before the panel is shown, so that the panel opens on a quest already under
// way.
void ShowQuests(Driver&) {
    WeeklyQuestManager::Instance()->AddCurrentProgress(150);
    Screens().weeklyQuestDetailPanel->Show(true);
}

// Opens no panel itself: it adds progress and has the manager deal with it, and the picture
// follows 0.6 seconds later.
void CollectScrews(Driver&) {
    WeeklyQuestManager::Instance()->AddCurrentProgress(36);
    WeeklyQuestManager::Instance()->WeeklyQuestProgress();
}

const GalleryEntry intro({.name = "IntroWeeklyQuestPanel",
                          .open = [](Driver&) { WeeklyQuestManager::Instance()->Intro(); }});
const GalleryEntry quests({.name = "WeeklyQuestDetailPanel", .open = ShowQuests});
const GalleryEntry guide({.name = "WeeklyQuestGuidPanel",
                          .open = [](Driver&) { Screens().weeklyQuestGuidPanel->ForceOpen(); }});
const GalleryEntry collect({.name = "ReciveWeeklyQuestPanel", .open = CollectScrews, .settle = 0.6});

} // namespace
} // namespace game
