/*
 * Loads the weekly quest table once, on first use, and answers lookups by quest number and by the
 * player's stage. Quests are numbered from 1 in the order of their rows, and a number past either
 * end gives null, which the progress bar takes as the sign that the chain is done.
 */
#include "progression/weekly_quest/data_weekly_quest.h"

#include "core/config/constants.h"
#include "core/flow/stage_data.h"
#include "core/player/player_data_manager.h"
#include "engine/assets/json.h"
#include "progression/rewards/gift_grant.h"
#include "progression/rewards/gift_table.h"

namespace game {

void WeeklyQuest::ReceiveGift() const {
    GrantPlainGift(reward, Constants::Weekly_Collect_Screws);
}

const DataWeeklyQuest& PlayerDataManager::dataWeeklyQuest() {
    static const DataWeeklyQuest table = DataWeeklyQuest::Read(Json::Load("tables/weekly_quests.json"));
    return table;
}

DataWeeklyQuest DataWeeklyQuest::Read(const Json& table) {
    DataWeeklyQuest data;
    data.levelUnlockFeature = table["unlockLevel"].Int();
    for (const Json& row : table["quests"].Items()) {
        row.AllowOnly({"screws", "gift"});
        // The key is the size before insertion plus one, so the first row becomes quest 1 and the
        // second quest 2, with no gaps.
        data.quests.emplace(data.MaxQuestAmount() + 1,
                            WeeklyQuest{.maxProgress = row["screws"].IntIn(1, 99999),
                                        .reward = ReadRewardGift(row["gift"], kPlainGifts)});
    }
    if (data.quests.empty()) table["quests"].Fail("expected at least one quest");
    return data;
}

const WeeklyQuest* DataWeeklyQuest::GetQuest(int index) const {
    const auto found = quests.find(index);
    return found == quests.end() ? nullptr : &found->second;
}

bool DataWeeklyQuest::isFeatureUnlock() const {
    // Strictly greater, unlike the introduction's test: with an unlock level of 10, stage 10 only
    // introduces the feature and stage 11 is the first to count.
    return StageData::DisplayStage() > levelUnlockFeature;
}

bool DataWeeklyQuest::isShowIntroduce() const {
    return StageData::DisplayStage() >= levelUnlockFeature;
}

} // namespace game
