#pragma once

#include "progression/rewards/gift_cells.h"

namespace game {

/// What one step of the streak adds to a hard level.
class ItemWinStreakMilestone : public Placed<ItemWinStreakMilestone> {
public:
    ItemWinStreakMilestone();

    void Init(const InfoPackage& prizeDatas);

private:
    Ref<PrizeRow> prizes;
};

/// The upper half of the hard-level popup's streak section: the head start that the streak has earned.
class PopupWinStreak : public Placed<PopupWinStreak> {
public:
    PopupWinStreak();

    /// Grants the reward of the step reached, each time it is called.
    void Init();

private:
    std::vector<Ref<ItemWinStreakMilestone>> milestones;
    Ref<ProgressBar> progressImg;
};

} // namespace game
