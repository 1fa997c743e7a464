/*
 * Offers a choice after a skipped day: start again, or watch a video to go on. Either way the
 * saved record is changed first, and BackToTheDays then rebuilds the daily reward screen from it
 * and closes the popup.
 */
#include "progression/login_reward/popup_daily_reward_start_over.h"

#include "core/sound/sound_manager.h"
#include "progression/login_reward/ui_daily_reward.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "services/ads/pellino_ad_manager.h"

namespace game {

PopupDailyRewardStartOver::PopupDailyRewardStartOver() {
    Panel& board = BuildPopup("WE MISSED YOU", {860, 1080});
    AddWell(board, "well").At(0, 220).Sized(680, 380);
    AddChild<Image>(board, "robot", "characters/robot_sad").At(-140, 224).Sized(300, 340);
    AddChild<Image>(board, "calendar", "features/login_reward").At(150, 210).Sized(260, 260).Turned(-8);
    AddBody(board, "txtQuestion", "You skipped a day. Carry on from where you left off?")
        .At(0, -64)
        .Sized(700, 130);
    btnContinue = AddVideoButton(board, "btnContinue", "Continue").At(0, -240);
    btnStartOver = AddChild<TextButton>(board, "btnStartOver", "Start over").At(0, -410);
}

void PopupDailyRewardStartOver::OnCreate() {
    btnStartOver->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        // Erases the place in the seven days, so that the rebuilt screen begins at day 1.
        login::PlayerDataManager::ClearDailyRewardData();
        BackToTheDays();
    });
    btnContinue->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        const auto carryOn = [this] {
            // The renewal sits in the callback handed to the ad call, so pressing the button does
            // not by itself reopen the pack.
            login::PlayerDataManager::RenewTimeDailyReward();
            BackToTheDays();
        };
        PellinoAdManager::ShowAdsReward(this, carryOn, "daily_reward_continue");
    });
}

void PopupDailyRewardStartOver::BackToTheDays() {
    Screens().UIDailyReward->Init();
    OnBackPressed();
}

} // namespace game
