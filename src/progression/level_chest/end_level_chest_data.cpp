/*
 * Reads the chest milestones and keeps the player's place among them in Preferences. The saved id
 * picks the milestone, and progress is the displayed level less the saved start level.
 */
#include "progression/level_chest/end_level_chest_data.h"

#include "core/flow/stage_data.h"
#include "core/save/saved_values.h"
#include "progression/rewards/gift_table.h"

namespace game {
namespace {

// These keys name values in players' saves; under a changed key the stored value would no longer
// be found.
constexpr const char* kMilestoneKey = "end_level_chest_milstone_id";
constexpr const char* kStartKey = "end_level_chest_milestone_start";
constexpr const char* kLastProgressKey = "end_level_chest_last_progress";

EndLevelChestData Load() {
    const Json milestones = Json::Load("tables/end_level_chest.json")["milestones"];
    EndLevelChestData data;
    for (const Json& row : milestones.Items())
        data.Datas.push_back({row["levels"].IntIn(1, 1000), ReadRewardPack(row["reward"])});
    // An empty table is refused here because CurrentIndex divides by its size.
    if (data.Datas.empty()) milestones.Fail("expected at least one milestone");
    return data;
}

} // namespace

const EndLevelChestData& EndLevelChestData::Get() {
    static const EndLevelChestData data = Load();
    return data;
}

int EndLevelChestData::CurrentIndex() const {
    // The id may grow past the table: with 3 milestones, id 7 gives position 1. A negative id
    // counts as 0.
    return std::max(EndLevelChestHelper::GetCurrentMilestoneId(), 0) % static_cast<int>(Datas.size());
}

int EndLevelChestHelper::GetCurrentMilestoneId() {
    return Preferences::GetInt(kMilestoneKey);
}

void EndLevelChestHelper::SetCurrentMilstoneId(int id) {
    Preferences::SetInt(kMilestoneKey, id);
}

int EndLevelChestHelper::GetCurrentMilestoneStartLevel() {
    return Preferences::GetInt(kStartKey, 1);
}

void EndLevelChestHelper::SetCurrentMilestoneStartLevel(int level) {
    Preferences::SetInt(kStartKey, level);
}

int EndLevelChestHelper::GetLastTimeOpenProgress() {
    return Preferences::GetInt(kLastProgressKey);
}

void EndLevelChestHelper::SetLastTimeOpenProgress(int progress) {
    Preferences::SetInt(kLastProgressKey, progress);
}

int EndLevelChestHelper::Progress() {
    // Start level 10 and displayed level 12 give 2. A saved start below 1 counts as 1.
    return StageData::DisplayStage() - std::max(GetCurrentMilestoneStartLevel(), 1);
}

} // namespace game
