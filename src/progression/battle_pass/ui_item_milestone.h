#pragma once

#include "progression/battle_pass/battle_pass_helper.h"
#include "progression/rewards/gift_cells.h"

namespace game {

struct ItemMilestoneData;
class UIInforComboBox;

/// One reward of one milestone, with its claim button.
class UIItemRewardMilestone : public Placed<UIItemRewardMilestone> {
public:
    explicit UIItemRewardMilestone(PassTrack track);

    void Init(int milestone, const InfoPackage& reward);
    void SetClaimable(bool isClaimable);

    Event<> OnClaimReward;
    Ref<Image> locked;

private:
    void Claim();
    void ShowContents();
    bool IsBox() const { return info.type != TypeGift::NONE; }

    PassTrack track;
    int index = 0;
    InfoPackage info;
    Ref<Slab> card;
    Ref<PrizeRow> prizes;
    Ref<Button> btnInfor;
    Ref<Button> btnClaim;
    Ref<Image> tick;
    Ref<UIInforComboBox> uiInforComboBox;
};

/// One row of the battle pass: the free reward, the milestone's number and the premium reward.
class UIItemMilestone : public Placed<UIItemMilestone> {
public:
    static constexpr float kHeight = 260;

    UIItemMilestone();

    void Init(int index, bool isClaimable, const ItemMilestoneData& data);

    Event<> OnClaimReward;
    /// Covers the premium reward until the premium path is bought.
    Ref<Button> btnUnlock;

private:
    Ref<Image> highlight;
    Ref<Image> imageMilestone;
    Ref<Label> txtMilestone;
    Ref<UIItemRewardMilestone> freeReward;
    Ref<UIItemRewardMilestone> premiumReward;
};

} // namespace game
