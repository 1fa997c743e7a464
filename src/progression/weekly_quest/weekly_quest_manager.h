#pragma once

#include <vector>

#include "core/rewards/reward_records.h"
#include "core/save/my_singleton.h"

namespace game {

/// The saved record of the weekly quests.
class WeeklyQuestManagerData : public ManagerData {
public:
    void Init() override;
    /// Back to the first quest, in the present week.
    void ResetWeeklyQuest();

    /// From 1; one past the last quest once the chain is done.
    int CurrentQuestIndex() const { return currentQuestIndex; }
    void SetCurrentLevel(int index) { currentQuestIndex = index; }
    void AddCurrentLevel(int change) { currentQuestIndex += change; }
    int CurrentProgress() const { return currentProgress; }
    void SetCurrentProgress(int screws) { currentProgress = screws; }
    void AddCurrentProgress(int screws) { currentProgress += screws; }
    DateTime LastResetQuestTime() const { return lastResetQuestTime; }
    void SetLastResetQuestTime(DateTime monday) { lastResetQuestTime = monday; }
    bool IsFistTimeIntroduce() const { return isFistTimeIntroduce; }
    void SetFistTimeIntroduce(bool value) { isFistTimeIntroduce = value; }

private:
    void WriteMembers(Json& json) const override;
    void ReadMembers(const Json& json) override;

    int currentQuestIndex = 1;
    int currentProgress = 0;
    /// The Monday of the week in which the chain last restarted.
    DateTime lastResetQuestTime;
    bool isFistTimeIntroduce = true;
};

/// Counts the screws of won levels toward a chain of quests that restarts every Monday (UTC).
class WeeklyQuestManager : public MySingleton<WeeklyQuestManager, WeeklyQuestManagerData> {
public:
    void Init() override { CheckNewWeek(); }
    std::string_view nameFileSave() const override;

    int CurrentQuestIndex() const { return data.CurrentQuestIndex(); }
    int CurrentProgress() const { return data.CurrentProgress(); }
    DateTime LastResetQuestTime() const { return data.LastResetQuestTime(); }
    bool IsCompleteAllQuest() const;
    /// Midnight UTC at the start of next Monday.
    static DateTime EndOfWeek();

    void CheckNewWeek();
    void ResetWeeklyQuest();
    /// Grants at once the gift of every quest that these screws complete.
    void AddCurrentProgress(int value);

    /// The lobby's step: the introduction once, and after that the screws of the last win.
    void WeeklyQuestProgress();
    void Intro();

    // The last addition, which the lobby plays back. It is not saved.

    void ReSetCacheScew();
    int cacheQuestIndex = -1;
    int cacheProgress = -1;
    int cacheProgressAdded = 0;
    std::vector<DataElementGift> cacheRewards;
};

} // namespace game
