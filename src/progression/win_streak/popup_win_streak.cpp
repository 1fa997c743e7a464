#include "progression/win_streak/popup_win_streak.h"

#include "progression/rewards/data_chest.h"
#include "progression/win_streak/win_streak_helper.h"
#include "progression/win_streak/win_streak_tables.h"
#include "screens/kit/kit.h"

namespace game {

ItemWinStreakMilestone::ItemWinStreakMilestone() {
    Sized(270, 150);
    AddWell(this, "well").Stretch();
    prizes = AddChild<PrizeRow>(this, "prizes", 120, 2).Wide(256);
}

void ItemWinStreakMilestone::Init(const InfoPackage& prizeDatas) {
    prizes->SetGifts(prizeDatas.listRewardPack);
}

PopupWinStreak::PopupWinStreak() {
    constexpr float kPitch = 284;
    Sized(900, 400);
    AddCard(this, "card", palette::kPanel).SetRadius(48).Stretch();
    AddCaption(this, "txtTitle", "Win streak bonus", 52).At(0, 142);
    progressImg = AddChild<ProgressBar>(this, "progressImg", palette::kVideo).At(-10, -126).Sized(800, 46);
    for (int step = 1; step <= WinStreakRewardData::kSteps; ++step) {
        const float x = kPitch * static_cast<float>(step - 2);
        milestones.push_back(
            AddChild<ItemWinStreakMilestone>(this, fmt::format("milestone{}", step)).At(x, 16));
        Image& flame = AddChild<Image>(this, "flame", "icons/flame").Sized(110, 110);
        flame.At(-410 + 800.0f * step / WinStreakRewardData::kSteps, -116);
        AddHeading(flame, "number", std::to_string(step), 44).At(0, -18);
    }
}

void PopupWinStreak::Init() {
    LogDebug("Popup Win Streak init");
    const WinStreakRewardData& rewardData = WinStreakRewardData::Get();
    for (size_t i = 0; i < milestones.size(); ++i) milestones[i]->Init(rewardData.Rewards[i]);
    const int streak = WinStreakHelper::GetWinStreakLength();
    progressImg->SetValue(static_cast<float>(streak) / WinStreakRewardData::kSteps);
    if (const InfoPackage* reward = rewardData.RewardFor(streak))
        DataChest::ClaimChest(*reward, "win_streak");
}

} // namespace game
