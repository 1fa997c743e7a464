#include "progression/win_streak/popup_win_streak.h"

#include "progression/rewards/data_chest.h"
#include "progression/win_streak/win_streak_helper.h"
#include "progression/win_streak/win_streak_tables.h"
#include "screens/kit/kit.h"

namespace game {

namespace {

constexpr float kMilestoneHeight = 150;
constexpr float kMilestoneGap = 14;
/// Where the milestones lie, and the bar under them.
constexpr float kRowLeft = -419;
constexpr float kRowWidth = 838;
constexpr float kBarX = -10;
constexpr float kBarWidth = 800;

} // namespace

ItemWinStreakMilestone::ItemWinStreakMilestone() {
    Sized(270, kMilestoneHeight);
    AddWell(this, "well").Stretch();
    prizes = AddChild<PrizeRow>(this, "prizes", 120, 2).Wide(256);
}

void ItemWinStreakMilestone::Init(const InfoPackage& prizeDatas, float width) {
    Sized(width, kMilestoneHeight);
    prizes->Wide(width - kMilestoneGap).SetGifts(prizeDatas.listRewardPack);
}

PopupWinStreak::PopupWinStreak() {
    Sized(900, 400);
    AddCard(this, "card", palette::kPanel).SetRadius(48).Stretch();
    AddCaption(this, "txtTitle", "Win streak bonus", 52).At(0, 142);
    progressImg =
        AddChild<ProgressBar>(this, "progressImg", palette::kVideo).At(kBarX, -126).Sized(kBarWidth, 46);
    for (int step = 1; step <= WinStreakRewardData::kSteps; ++step) {
        milestones.push_back(AddChild<ItemWinStreakMilestone>(this, fmt::format("milestone{}", step)));
        Image& flame = AddChild<Image>(this, "flame", "icons/flame").Sized(110, 110);
        AddHeading(flame, "number", std::to_string(step), 44).At(0, -18);
        flames.push_back(flame);
    }
}

void PopupWinStreak::Init() {
    LogDebug("Popup Win Streak init");
    const WinStreakRewardData& rewardData = WinStreakRewardData::Get();
    LayOutMilestones(rewardData);
    const int streak = WinStreakHelper::GetWinStreakLength();
    progressImg->SetValue(fillAtStep[std::clamp<size_t>(streak, 0, fillAtStep.size() - 1)]);
    if (const InfoPackage* reward = rewardData.RewardFor(streak))
        DataChest::ClaimChest(*reward, "win_streak");
}

// A step with more prizes takes more of the row, so that none of them is squeezed below a readable size; each
// flame stays at the end of its step, and the bar fills to it.
void PopupWinStreak::LayOutMilestones(const WinStreakRewardData& rewardData) {
    const size_t steps = milestones.size();
    float weights = 0;
    for (size_t i = 0; i < steps; ++i)
        weights += static_cast<float>(rewardData.Rewards[i].listRewardPack.size() + 1);
    const float room = kRowWidth - kMilestoneGap * static_cast<float>(steps - 1);
    const float barLeft = kBarX - kBarWidth / 2;
    fillAtStep.assign(1, 0);
    float left = kRowLeft;
    for (size_t i = 0; i < steps; ++i) {
        const float weight = static_cast<float>(rewardData.Rewards[i].listRewardPack.size() + 1);
        const float width = room * weight / weights;
        milestones[i]->At(left + width / 2, 16);
        milestones[i]->Init(rewardData.Rewards[i], width);
        left += width + kMilestoneGap;
        // The last flame closes the bar; the others stand at the end of their step.
        const float flameX = i + 1 == steps ? barLeft + kBarWidth : left - kMilestoneGap / 2;
        flames[i]->At(flameX, -116);
        fillAtStep.push_back((flameX - barLeft) / kBarWidth);
    }
}

} // namespace game
