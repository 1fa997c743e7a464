#pragma once

#include <vector>

#include "core/flow/game_enums.h"

namespace engine {
class Json;
}

namespace game {

/// What the player sees as one level: one or more level files, played in a row.
struct Stage {
    std::vector<int> Levels;
    TypeLevel typeLevel = TypeLevel::Normal;
};

/// A list of stages, and the player's place in the campaign.
struct StageData {
    /// Position i holds the displayed level i + 1.
    std::vector<Stage> Stages;
    int StartLoopLevel = 0;
    /// The positions of the stages that are played round and round once the list has run out.
    std::vector<int> IndexStagesLoop;

    int Count() const { return static_cast<int>(Stages.size()); }
    /// By its 1-based number, which wraps round past the end.
    const Stage& GetStage(int level) const;
    /// The 1-based number of the stage that stands in for a displayed level past the end.
    int LoopStageNumber(int displayedLevel) const;
    /// The position of the stage that is played as this displayed level, within the list or past its end.
    int PositionOf(int displayedLevel) const;

    /// The player's level: the next one of the campaign to play, from 1.
    static int DisplayStage();
    static void SetDisplayStage(int level);
    /// The position of the stage being played, or last advanced to.
    static int GetCurrentStageIndex();
    static void SetCurrentStageIndex(int index);
};

/// All of tables/stages.json.
struct StageTable {
    /// The remote value "stage_data" chooses among them.
    std::vector<StageData> campaigns;
    StageData special;
    StageData comboDash;
    /// The calendar's, by day of the month.
    StageData daily;

    /// Throws ContentError for a list that could not be played.
    static StageTable Read(const Json& json);
    static StageTable Load();
};

} // namespace game
