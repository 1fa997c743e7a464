#pragma once

#include "progression/rewards/element_status.h"
#include "progression/rewards/gift_cells.h"

namespace game {

/// A row of the daily reward: a gift, and the one of three buttons that fits its state.
class DailyRewardElement : public Placed<DailyRewardElement> {
public:
    virtual void LoadElement(const DataElementGift& gift, EElementStatus status);
    virtual void UpdateElement(EElementStatus status);
    /// Grants the gift.
    virtual void ActionButton();

    const DataElementGift& Reward() const { return reward; }

    Ref<SlabButton> actionBtn;

protected:
    DailyRewardElement(Vec2 size, Color cardColor);

    Ref<SlabButton> disableBtn;

private:
    Ref<SlabButton> lockBtn;
    Ref<Slab> card;
    Ref<UiChestItem> giftCell;
    Ref<Label> txtName;
    Color cardColor;
    DataElementGift reward;
};

/// A gift for a video.
class LoopDailyRewardElement : public Placed<LoopDailyRewardElement, DailyRewardElement> {
public:
    LoopDailyRewardElement();

    void ActionButton() override;
};

/// The gift that costs nothing but a wait.
class FreeDailyRewardElement : public Placed<FreeDailyRewardElement, DailyRewardElement> {
public:
    FreeDailyRewardElement();

    void LoadElement(const DataElementGift& gift, EElementStatus status) override;
    void ActionButton() override;

private:
    Ref<Countdown> countdown;
};

} // namespace game
