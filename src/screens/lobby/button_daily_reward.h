#pragma once

#include "screens/kit/feature_button.h"

namespace game {

/// The lobby's entry to the seven-day login reward.
class ButtonDailyReward : public Placed<ButtonDailyReward, FeatureButton> {
public:
    ButtonDailyReward();

    void Init();
    void OnClickBtnDailyReward();
};

} // namespace game
