#pragma once

#include "progression/rewards/gift_cells.h"

namespace game {

struct WinStreakRewardData;

/// What one step of the streak adds to a hard level.
class ItemWinStreakMilestone : public Placed<ItemWinStreakMilestone> {
public:
    ItemWinStreakMilestone();

    /// Takes the width that the popup gives it for that many prizes.
    void Init(const InfoPackage& prizeDatas, float width);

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
    void LayOutMilestones(const WinStreakRewardData& rewardData);

    std::vector<Ref<ItemWinStreakMilestone>> milestones;
    std::vector<Ref<Image>> flames;
    /// How far the bar is filled at each length of streak, from 0 up to the last step's.
    std::vector<float> fillAtStep;
    Ref<ProgressBar> progressImg;
};

} // namespace game
