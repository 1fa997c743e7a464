#pragma once

#include "progression/rewards/gift_cells.h"

namespace game {

/// A milestone of the calendar: its number of days on the bar, under a card with its gift.
class ItemDailyChallengeReward : public Placed<ItemDailyChallengeReward> {
public:
    ItemDailyChallengeReward();

    void Init(const DataRewardLuckyWheel& data);

private:
    Ref<UiChestItem> gift;
    Ref<Image> nut;
    Ref<Label> txtDay;
    Ref<Object> objDone;
};

} // namespace game
