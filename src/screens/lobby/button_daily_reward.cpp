/*
 * Shows the seven-day reward button in the lobby and opens the reward screen when it is pressed.
 * Nothing here watches the stage or the claim state, so Init has to be called again whenever
 * either may have changed.
 */
#include "screens/lobby/button_daily_reward.h"

#include "core/config/constants.h"
#include "core/flow/stage_data.h"
#include "core/sound/sound_manager.h"
#include "progression/login_reward/login_data.h"
#include "screens/router/ui_controller.h"
#include "services/analytics/analytics.h"

namespace game {

ButtonDailyReward::ButtonDailyReward() : Placed("features/login_reward", "7 Days") {
    onClick.Add(this, &ButtonDailyReward::OnClickBtnDailyReward);
}

void ButtonDailyReward::Init() {
    // The threshold is inclusive: a player standing exactly at that level already sees the button.
    object.SetActive(StageData::DisplayStage() >= Constants::LEVEL_BACK_HOME());
    LogInfo("Animation Button Life Offer");
    notification.object.SetActive(login::PlayerDataManager::GetDailyRewardState() != DailyRewardState::Early);
}

void ButtonDailyReward::OnClickBtnDailyReward() {
    Analytics::LogEventSelectContent("button_open_reward_7_day");
    Screens().OpenDailyReward();
    SoundManager::Instance()->PlaySoundButton();
}

} // namespace game
