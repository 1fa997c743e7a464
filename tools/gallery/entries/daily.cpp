/*
 * Registers pictures of the combo dash, the monthly calendar, the daily and login rewards and the
 * level chest, each in several states of progress. Small functions build an entry's definition
 * from a name and a few values; the lambda inside keeps copies of them and runs only when the
 * entry is opened. Each lambda writes the progress first and shows the screen last, so the screen
 * finds the values in place when it opens.
 */
#include "core/statistics/statistic.h"
#include "economy/profile/profile_helper.h"
#include "gallery/gallery.h"
#include "progression/calendar/daily_challenge_helper.h"
#include "progression/combo_dash/liveops_challenge_helper.h"
#include "progression/combo_dash/popup_combo_dash.h"
#include "progression/daily_reward/daily_reward_manager.h"
#include "progression/daily_reward/daily_reward_panel.h"
#include "progression/level_chest/end_level_chest_data.h"
#include "progression/login_reward/login_data.h"
#include "progression/login_reward/popup_daily_reward_start_over.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

// Builds an entry for one step of the challenge. The opener is a plain function pointer, so it can
// be a named function or a lambda that captures nothing.
GalleryEntry::Definition ComboDashAt(std::string name, int step, void (*open)()) {
    return {.name = std::move(name), .open = [=](Driver&) {
                // Clears the first-challenge flag and sets the step and time before open() runs.
                LiveopsChallengeHelper::SetFirstChallenge(false);
                LiveopsChallengeHelper::SetChallengeProgressIndex(step);
                Statistic::SetField(Statistic::Time, 84);
                open();
            }};
}

void ShowComboDash() {
    Screens().PopupComboDash->Show(true);
}

const GalleryEntry comboDash(ComboDashAt("PopupComboDash", 1, ShowComboDash));
const GalleryEntry comboDashDone(ComboDashAt("PopupComboDash-done", 3, ShowComboDash));
const GalleryEntry liveops(ComboDashAt("UILiveopsChallenge", 0, [] { Screens().OpenUILiveOpsChallenge(); }));
const GalleryEntry comboDashWin(ComboDashAt("UIWinChallenge", 2, [] { Screens().OpenUIWinChallenge(); }));

GalleryEntry::Definition CalendarWith(std::string name, std::vector<int> daysWon, int monthsLater = 0) {
    return {.name = std::move(name), .open = [=](Driver&) {
                // Moves the clock by the seconds between now and the same moment some months on.
                // With monthsLater at 0 the two times practically coincide and the month stays as
                // it is; with 5 the calendar opens five months ahead.
                Clock::Skip((Clock::Now().AddMonths(monthsLater) - Clock::Now()).TotalSeconds());
                // Comes after the clock has been moved, so the days are marked with the later date
                // already in force.
                for (const int day : daysWon) DailyChallengeHelper::SetCompleteDay(day);
                // Milestones 0 and 1 are marked as received in every calendar built here, however
                // few days are won.
                for (const int milestone : {0, 1}) DailyChallengeHelper::SetReceiveReward(milestone);
                Screens().OpenUIDailyChallenge();
            }};
}

const GalleryEntry calendar(CalendarWith("UIDailyChallenge", {1, 2, 4, 5, 8}));
const GalleryEntry calendarCatchUp(CalendarWith("UIDailyChallenge-catch-up", {2, 3, 9, 10}, 5));
const GalleryEntry calendarDone(CalendarWith("UIDailyChallenge-done", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11));
const GalleryEntry calendarWin({.name = "UIWinDailyChallenge", .open = [](Driver&) {
                                    Statistic::SetField(Statistic::Time, 47);
                                    Screens().OpenUIWinDailyChallenge();
                                }});

const GalleryEntry daily({.name = "DailyRewardPanel",
                          .open = [](Driver&) { Screens().dailyRewardPanel->Show(true); }});
const GalleryEntry dailyClaimed({.name = "DailyRewardPanel-claimed", .open = [](Driver&) {
                                     // Called twice to move the claim index on by two claims; the
                                     // date of the free claim is then stored once, after both.
                                     DailyRewardManager::Instance()->SetNextClaimIndex();
                                     DailyRewardManager::Instance()->SetNextClaimIndex();
                                     DailyRewardManager::Instance()->SetLastClaimFreeDate();
                                     Screens().dailyRewardPanel->Show(true);
                                 }});

// Saves the login day, and the claim as well if asked, before the screen opens. Fields of the
// saved data other than DayIndex take their defaults.
GalleryEntry::Definition LoginOn(std::string name, int day, bool isClaimed) {
    return {.name = std::move(name), .open = [=](Driver&) {
                login::PlayerDataManager::SaveDailyRewardData({.DayIndex = day});
                if (isClaimed) login::PlayerDataManager::SetReceiveDailyReward();
                Screens().OpenDailyReward();
            }};
}

const GalleryEntry loginToday(LoginOn("UIDailyReward", 3, false));
// Differs from the claimed entry below only in its day, 5 against 4; both have the reward already
// received.
const GalleryEntry loginDouble(LoginOn("UIDailyReward-x2", 5, true));
const GalleryEntry loginClaimed(LoginOn("UIDailyReward-claimed", 4, true));
const GalleryEntry startOver({.name = "PopupDailyRewardStartOver",
                              .open = [](Driver&) { Screens().PopupStartOver->Show(true); }});

const GalleryEntry levelChest({.name = "UiEndLevelChest", .level = 34, .open = [](Driver&) {
                                   // Gives the six levels before the current one varied scores
                                   // from 1 to 3: level 28 gets 1 + 28 % 3 = 2, level 29 gets 3,
                                   // level 30 gets 1, and the pattern repeats up to 33.
                                   for (int level = 28; level < 34; ++level)
                                       ProfileHelper::SetLevelScore(level, 1 + level % 3);
                                   Statistic::SetField(Statistic::ReplayLevelIndex, 32);
                                   EndLevelChestHelper::SetCurrentMilestoneStartLevel(31);
                                   // The map is opened first, so that the chest popup comes up
                                   // after it.
                                   Screens().OpenLevelMap();
                                   Screens().OpenPopupEndLevelChest();
                               }});

} // namespace
} // namespace game
