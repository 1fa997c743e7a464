#pragma once

#include "core/rewards/reward_types.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// One line of a list of winnings: a picture and an amount.
class RewardElement : public Placed<RewardElement> {
public:
    RewardElement();

    /// A gift that no level pays leaves the picture as it is.
    void LoadRewardElement(TypeGift typeGift, int amount);
    /// "+45m", "+2h" or "+1h30m".
    static std::string TextTime(float minutes);

private:
    Image& iconImg;
    Label& amountTxt;
};

} // namespace game
