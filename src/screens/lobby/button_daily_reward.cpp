#include "screens/lobby/button_daily_reward.h"

#include "core/config/constants.h"
#include "core/flow/stage_data.h"
#include "core/sound/sound_manager.h"
#include "screens/router/ui_controller.h"
#include "services/analytics/analytics.h"

namespace game {

ButtonDailyReward::ButtonDailyReward() : Placed("features/login_reward", "7 Days") {
    onClick.Add(this, &ButtonDailyReward::OnClickBtnDailyReward);
}

void ButtonDailyReward::Init() {
    object.SetActive(StageData::DisplayStage() >= Constants::LEVEL_BACK_HOME());
    LogInfo("Animation Button Life Offer");
    // PENDING(GetDailyRewardState): notification.object.SetActive(GetDailyRewardState() != 0);
}

void ButtonDailyReward::OnClickBtnDailyReward() {
    Analytics::LogEventSelectContent("button_open_reward_7_day");
    Screens().OpenDailyReward();
    SoundManager::Instance()->PlaySoundButton();
}

} // namespace game
