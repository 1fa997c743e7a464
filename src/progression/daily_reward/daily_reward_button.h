#pragma once

#include "screens/widgets/common_button.h"

namespace game {

/// The lobby's entry to the daily reward, with a dot while there is something to claim.
class DailyRewardButton : public CommonButton {
public:
    DailyRewardButton();

    bool notiCondition() const override;
    void OnEnable() override;
    void OnDisable() override;
    void Init() override;
    void ActionButton() override;
};

} // namespace game
