/*
 * Reads the stage lists from JSON, refusing those that could not be played, and maps a displayed
 * level to a stage, also past the end of the list. The reading functions establish what the
 * lookups rely on: lists and stages that are not empty and, for campaigns, a loop whose entries
 * lead to existing stages. The player's place is kept in saved values, apart from the lists.
 */
#include "core/flow/stage_data.h"

#include <climits>

#include "core/save/mirrored_values.h"
#include "engine/assets/json.h"

namespace game {
namespace {

constexpr MirroredKey kDisplayStage{"DisplayStage", "display_stage"};
constexpr MirroredKey kStageIndex{"StagePass", "stage_pass"};

// Far beyond any player, and low enough for sums and small multiples of it to fit an int.
constexpr int kHighestLevel = 1'000'000;

Stage ReadStage(const Json& json) {
    json.AllowOnly({"levels", "type"});
    Stage stage{.typeLevel = json["type"].Enum(TypeLevel::Normal)};
    for (const Json& level : json["levels"].Items()) stage.Levels.push_back(level.IntIn(1, INT_MAX));
    if (stage.Levels.empty()) json.Fail("a stage needs a level");
    return stage;
}

StageData ReadList(const Json& json) {
    StageData list;
    for (const Json& stage : json["stages"].Items()) list.Stages.push_back(ReadStage(stage));
    if (list.Stages.empty()) json.Fail("a list needs a stage");
    return list;
}

StageData ReadCampaign(const Json& json) {
    StageData list = ReadList(json);
    for (const Json& entry : json["loop"].Items()) {
        const int position = entry.IntIn(0, list.Count() - 1);
        // PositionOf takes this first level for a stage number, so one above the count would point
        // past the list.
        if (list.Stages[position].Levels.front() > list.Count()) {
            entry.Fail("the first level of a loop stage must be the number of a stage");
        }
        list.IndexStagesLoop.push_back(position);
    }
    if (list.IndexStagesLoop.empty()) json["loop"].Fail("a campaign needs stages to repeat");
    // From a 0-based position to a 1-based level: a loop that begins with position 4 gives 5.
    list.StartLoopLevel = list.IndexStagesLoop.front() + 1;
    return list;
}

} // namespace

const Stage& StageData::GetStage(int level) const {
    return Stages.at(level <= Count() ? level - 1 : level % Count());
}

// Levels past the end take the loop's entries in turn. With 10 stages and loop positions 4 and 7,
// level 11 is turn 0 and uses position 4, level 12 uses 7, and level 13 uses 4 again. The result
// is that stage's first level number, not its position. The loop must not be empty, which
// ReadCampaign ensures.
int StageData::LoopStageNumber(int displayedLevel) const {
    const size_t turn = std::max(displayedLevel - Count() - 1, 0);
    return Stages[IndexStagesLoop[turn % IndexStagesLoop.size()]].Levels.front();
}

// With 10 stages, level 3 gives position 2. Level 11 goes through the loop, where a stage whose
// first level is 5 gives position 4.
int StageData::PositionOf(int displayedLevel) const {
    return (displayedLevel <= Count() ? displayedLevel : LoopStageNumber(displayedLevel)) - 1;
}

int StageData::DisplayStage() {
    return GetMirroredInt(kDisplayStage, 1, 1, kHighestLevel);
}

void StageData::SetDisplayStage(int level) {
    SetMirroredInt(kDisplayStage, level);
}

int StageData::GetCurrentStageIndex() {
    return GetMirroredInt(kStageIndex, 0, 0, kHighestLevel);
}

void StageData::SetCurrentStageIndex(int index) {
    SetMirroredInt(kStageIndex, index);
}

StageTable StageTable::Read(const Json& json) {
    StageTable table;
    for (const Json& campaign : json["campaigns"].Items()) table.campaigns.push_back(ReadCampaign(campaign));
    if (table.campaigns.empty()) json["campaigns"].Fail("there must be a campaign");
    // These three lists are read without a loop, so LoopStageNumber must not be called on them.
    table.special = ReadList(json["special"]);
    table.comboDash = ReadList(json["comboDash"]);
    table.daily = ReadList(json["daily"]);
    return table;
}

StageTable StageTable::Load() {
    return Read(Json::Load("tables/stages.json"));
}

} // namespace game
