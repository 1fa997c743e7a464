#pragma once

#include "progression/login_reward/login_data.h"
#include "progression/login_reward/ui_daily_reward_item.h"
#include "screens/base/ui_canvas_popup.h"

namespace game {

class ShowTime;

/// The seven-day login reward. While a pack is waiting, claiming it is the only way out.
class UIDailyReward : public UICanvasPopup {
public:
    UIDailyReward();

    /// Rebuilds it from the saved state.
    void Init();
    /// After a claim.
    void UpdateStateReward();
    void CheckShowButton(DailyRewardState state);
    /// `back` is not run.
    void OnBackPressed(std::function<void()> back = {}) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    UIDailyRewardItem::State StateOfCell(int day) const;
    void OnClickButtonFree();
    void OnClickButtonX2();
    static void GrantPack(int day);

    std::vector<Ref<UIDailyRewardItem>> listDailyRewardItems;
    Ref<Object> groupButton;
    Ref<Button> buttonFree;
    Ref<Button> buttonX2;
    Ref<Button> buttonBack;
    Ref<Object> seeYou;
    Ref<ShowTime> showTimeDaily;
    /// The day to claim or, once it is claimed, the day just claimed; 0 after the seventh.
    int currentDayIndex = 1;
    /// When the next pack opens, in UTC, while the countdown to it is shown.
    std::optional<DateTime> nextPackAt;
};

} // namespace game
