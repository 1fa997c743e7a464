/*
 * Opens the daily challenge from a button, if one is given, and shows a dot while the feature is
 * unlocked and a day up to today is unwon.
 */
#include "progression/calendar/button_daily_challenge.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "progression/calendar/daily_challenge_helper.h"
#include "screens/router/ui_controller.h"
#include "screens/tab_bar/button_bottom.h"

namespace game {

ButtonDailyChallenge::ButtonDailyChallenge(Object& notification, Button* m_button)
    : notification(notification) {
    if (!m_button) return;
    m_button->onClick.Add(this, [] {
        SoundManager::Instance()->PlaySoundButton();
        Screens().OpenUIDailyChallenge();
        LogDebug("Open daily challenge");
    });
}

void ButtonDailyChallenge::Init() {
    // Evaluated only here, so Init has to run again after a day is won.
    notification->SetActive(!IsTaskLocked(TaskType::DailyChallenge) &&
                            DailyChallengeHelper::CountAvailableDays() > 0);
}

} // namespace game
