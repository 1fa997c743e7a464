#pragma once

#include <map>

#include "core/rewards/reward_records.h"

namespace game {

enum class EWeeklyQuestType { CollectScrew };

/// One goal of the week and its gift.
struct WeeklyQuest {
    void ReceiveGift() const;

    EWeeklyQuestType typeQuest = EWeeklyQuestType::CollectScrew;
    /// Screws to collect.
    int maxProgress = 0;
    DataElementGift reward;
};

/// The week's chain of quests (tables/weekly_quests.json).
struct DataWeeklyQuest {
    static DataWeeklyQuest Read(const Json& table);

    /// Null for a number outside the chain.
    const WeeklyQuest* GetQuest(int index) const;
    int GetMaxProgress(int index) const { return quests.at(index).maxProgress; }
    int MaxQuestAmount() const { return static_cast<int>(quests.size()); }

    /// Screws count from the win of the unlock level on.
    bool isFeatureUnlock() const;
    /// The feature is shown from the unlock level on.
    bool isShowIntroduce() const;

    /// By number, from 1.
    std::map<int, WeeklyQuest> quests;
    int levelUnlockFeature = 0;
};

} // namespace game
