/*
 * Opens the daily reward panel from the lobby and decides when the button and its dot are seen.
 * While enabled it listens for claims and runs Init again after each one.
 */
#include "progression/daily_reward/daily_reward_button.h"

#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "core/flow/stage_data.h"
#include "progression/daily_reward/daily_reward_manager.h"
#include "progression/daily_reward/daily_reward_panel.h"
#include "screens/kit/feature_button.h"
#include "screens/router/ui_controller.h"
#include "services/analytics/analytics.h"

namespace game {

DailyRewardButton::DailyRewardButton() {
    FeatureButton& button = object.Add<FeatureButton>("features/daily_reward", "Gifts");
    actionBtn = button;
    notification = button.notification.object;
}

bool DailyRewardButton::notiCondition() const {
    // True while a video gift of the row is left or the free gift's wait is over.
    return DailyRewardManager::Instance()->CanShowNoti();
}

void DailyRewardButton::OnEnable() {
    CommonButton::OnEnable();
    EventBroker::Instance()->OnClaimDailyReward.Add(this, &DailyRewardButton::Init);
}

void DailyRewardButton::OnDisable() {
    CommonButton::OnDisable();
    // The broker may already be gone when this runs, for instance during shutdown, hence the null
    // check.
    if (EventBroker* broker = EventBroker::Instance()) broker->OnClaimDailyReward.Remove(this);
}

void DailyRewardButton::Init() {
    CommonButton::Init();
    // The button stays hidden until the player's displayed level reaches LEVEL_BACK_HOME.
    object.SetActive(StageData::DisplayStage() >= Constants::LEVEL_BACK_HOME());
}

void DailyRewardButton::ActionButton() {
    CommonButton::ActionButton();
    Analytics::LogEventSelectContent("button_open_daily_reward");
    Screens().dailyRewardPanel->Show(true, true);
}

} // namespace game
