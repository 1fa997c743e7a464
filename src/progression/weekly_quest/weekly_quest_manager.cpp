/*
 * Keeps the player's place in the weekly chain, moves it on with the screws of each win and
 * restarts it when the week changes. AddCurrentProgress grants gifts and saves at once, and also
 * notes the starting point, the amount and the gifts in an unsaved cache. WeeklyQuestProgress
 * later opens the panel that plays this cache back, so the saved state is already ahead of what
 * the player sees moving.
 */
#include "progression/weekly_quest/weekly_quest_manager.h"

#include <algorithm>

#include "core/config/constants.h"
#include "core/player/player_data_manager.h"
#include "core/util/misc_helper.h"
#include "progression/weekly_quest/data_weekly_quest.h"
#include "progression/weekly_quest/intro_weekly_quest_panel.h"
#include "progression/weekly_quest/recive_weekly_quest_panel.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

constexpr int kDaysInWeek = 7;

DateTime StartOfWeek() {
    return MiscHelper::GetDayOfTheWeek(Clock::UtcNow().Date(), Weekday::Monday);
}

} // namespace

void WeeklyQuestManagerData::Init() {
    ResetWeeklyQuest();
    isFistTimeIntroduce = true;
}

void WeeklyQuestManagerData::ResetWeeklyQuest() {
    currentQuestIndex = 1;
    currentProgress = 0;
    lastResetQuestTime = StartOfWeek();
}

void WeeklyQuestManagerData::WriteMembers(Json& json) const {
    json.Set("currentQuestIndex", currentQuestIndex)
        .Set("currentProgress", currentProgress)
        .Set("lastResetQuestTime", lastResetQuestTime.ToIso())
        .Set("isFistTimeIntroduce", isFistTimeIntroduce);
}

void WeeklyQuestManagerData::ReadMembers(const Json& json) {
    // The floor of 1 keeps a zero or negative saved number from pointing before the first quest.
    currentQuestIndex = std::max(json["currentQuestIndex"].IntOr(currentQuestIndex), 1);
    currentProgress = std::max(json["currentProgress"].IntOr(currentProgress), 0);
    lastResetQuestTime = DateOf(json["lastResetQuestTime"]).value_or(lastResetQuestTime);
    isFistTimeIntroduce = json["isFistTimeIntroduce"].BoolOr(isFistTimeIntroduce);
}

std::string_view WeeklyQuestManager::nameFileSave() const {
    return Constants::Weekly_Quest_Manager;
}

bool WeeklyQuestManager::IsCompleteAllQuest() const {
    // With 5 quests the chain is complete at number 6.
    return CurrentQuestIndex() > PlayerDataManager::dataWeeklyQuest().MaxQuestAmount();
}

DateTime WeeklyQuestManager::EndOfWeek() {
    return StartOfWeek().AddDays(kDaysInWeek);
}

void WeeklyQuestManager::CheckNewWeek() {
    // A restart in a week ahead of the clock (which was ahead, then put right) counts as this week's.
    if (LastResetQuestTime() > StartOfWeek()) {
        data.SetLastResetQuestTime(StartOfWeek());
        SaveData();
    }
    // Whole dates are compared: the stored Monday is 6 days old on Sunday and 7 on the next
    // Monday, which is when the chain restarts.
    if ((Clock::UtcNow().Date() - LastResetQuestTime().Date()).Days() >= kDaysInWeek) ResetWeeklyQuest();
}

void WeeklyQuestManager::ResetWeeklyQuest() {
    data.ResetWeeklyQuest();
    SaveData();
}

void WeeklyQuestManager::AddCurrentProgress(int value) {
    // A week that ended during the level: these screws belong to the new chain, not to one about to be wiped.
    CheckNewWeek();
    cacheRewards.clear();
    const DataWeeklyQuest& chain = PlayerDataManager::dataWeeklyQuest();
    if (!chain.isFeatureUnlock() || IsCompleteAllQuest()) return;

    // Noted before the loop moves them on, as the playback has to start from the old position.
    cacheQuestIndex = CurrentQuestIndex();
    cacheProgress = CurrentProgress();
    cacheProgressAdded = value;
    // With goals of 50 and 80, 30 screws collected and 60 added, the first quest lacks 20 and is
    // granted; the other 40 go to the second and stay there. Screws left after the last quest are
    // dropped.
    while (value > 0 && !IsCompleteAllQuest()) {
        const WeeklyQuest& quest = *chain.GetQuest(CurrentQuestIndex());
        // Held at zero or more, so saved progress above the goal completes the quest without
        // adding to the screws still to be spent.
        const int missing = std::max(quest.maxProgress - CurrentProgress(), 0);
        if (value < missing) {
            data.AddCurrentProgress(value);
            break;
        }
        quest.ReceiveGift();
        cacheRewards.push_back(quest.reward);
        value -= missing;
        data.SetCurrentProgress(0);
        data.AddCurrentLevel(1);
    }
    SaveData();
}

void WeeklyQuestManager::WeeklyQuestProgress() {
    const DataWeeklyQuest& chain = PlayerDataManager::dataWeeklyQuest();
    // The introduction takes the whole call, so screws already in the cache wait for the next one.
    if (chain.isShowIntroduce() && data.IsFistTimeIntroduce()) {
        data.SetFistTimeIntroduce(false);
        Intro();
        SaveData();
    } else if (chain.isFeatureUnlock() && cacheProgressAdded > 0) {
        Screens().reciveWeeklyQuestPanel->Show(true, true);
    }
}

void WeeklyQuestManager::Intro() {
    Screens().introWeeklyQuestPanel->Show(true, true);
}

void WeeklyQuestManager::ReSetCacheScew() {
    // No quest has the number -1, so a lookup with it gives null.
    cacheQuestIndex = cacheProgress = -1;
    cacheProgressAdded = 0;
    cacheRewards.clear();
}

} // namespace game
