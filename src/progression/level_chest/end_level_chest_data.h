#pragma once

#include "core/rewards/reward_records.h"

namespace game {

struct EndLevelDataItem {
    /// Levels to pass.
    int Length = 0;
    InfoPackage Reward;
};

/// All of tables/end_level_chest.json: milestones that follow one another round and round.
struct EndLevelChestData {
    std::vector<EndLevelDataItem> Datas;

    /// The position of the milestone that the player is working toward.
    int CurrentIndex() const;
    const EndLevelDataItem& Current() const { return Datas[CurrentIndex()]; }

    static const EndLevelChestData& Get();
};

/// The saved state of the chest that fills with levels.
class EndLevelChestHelper {
public:
    static int GetCurrentMilestoneId();
    static void SetCurrentMilstoneId(int id);
    /// The displayed level at which the current milestone began.
    static int GetCurrentMilestoneStartLevel();
    static void SetCurrentMilestoneStartLevel(int level);
    static int GetLastTimeOpenProgress();
    static void SetLastTimeOpenProgress(int progress);

    /// Levels passed since the current milestone began.
    static int Progress();
};

} // namespace game
