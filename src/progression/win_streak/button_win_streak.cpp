/*
 * Shows the win streak's lobby button, with its badge, its time tag and a bubble for players who
 * have not unlocked it. Init reads the streak's state from WinStreakHelper and sets what is
 * visible; a tap asks again whether the feature is unlocked, and opens either the streak panel or
 * the bubble. The countdown hides the whole widget when the time is up, and it takes another Init
 * to bring it back.
 */
#include "progression/win_streak/button_win_streak.h"

#include "core/config/constants.h"
#include "core/sound/sound_manager.h"
#include "progression/rewards/feature_screen_parts.h"
#include "progression/win_streak/win_streak_helper.h"
#include "progression/win_streak/win_streak_panel.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "screens/widgets/pop_up_info_text.h"
#include "services/analytics/analytics.h"

namespace game {
namespace {

/// Wider than the tile: it counts hours, minutes and seconds.
constexpr float kTagWidth = 182;
constexpr float kBubbleSeconds = 0.25f;
constexpr float kBubbleHoldSeconds = 1.5f;

// While the feature is locked, the time passed in is ignored and the tag names the unlock level
// instead.
std::string FormatTag(TimeSpan left) {
    if (WinStreakHelper::IsUnlockInLobby()) return countdown::Letters(left);
    return FeatureButton::LockTag(Constants::LEVEL_UNLOCK_WIN_STREAK());
}

} // namespace

ButtonWinStreak::ButtonWinStreak() {
    Sized(FeatureButton::kSize);
    actionBtn = AddChild<FeatureButton>(this, "actionBtn", "features/win_streak", "");
    actionBtn->onClick.Add(this, &ButtonWinStreak::ActionButton);
    actionBtn->caption.object.name = "currentTimeTxt";
    // Widens the caption's parent, not the caption itself.
    Rect::Find(*actionBtn->caption.object.Parent())->Wide(kTagWidth);
    timeLeft = actionBtn->caption.object.Add<Countdown>(WinStreakHelper::TimeLeft, FormatTag);
    timeLeft->onExpired.Add(this, [this] { object.SetActive(false); });
    currentStreakTxt = AddChild<Badge>(actionBtn->tile, "streak", "0", palette::kVideo);
    currentStreakTxt->label.object.name = "currentStreakTxt";
    infoObj = AddChild<PopUpInfoText>(this, "infoObj", "", Anchor::Left);
    infoObj->label->object.name = "textNotice";
    infoObj->typeScale = PopUpInfoText::TypeScale::ScaleX;
    infoObj->timeScale = kBubbleSeconds;
    // The opening time is added to the hold: 0.25 and 1.5 make 1.75 seconds.
    infoObj->timeHide = kBubbleSeconds + kBubbleHoldSeconds;
}

void ButtonWinStreak::Init() {
    const bool isUnlocked = WinStreakHelper::IsUnlockInLobby();
    currentStreakTxt->SetText(std::to_string(WinStreakHelper::GetWinStreakLength()));
    currentStreakTxt->object.SetActive(isUnlocked);
    actionBtn->SetLocked(!isUnlocked);
    object.SetActive(WinStreakHelper::CanShowInLobby());
    // The tag's text depends on the lock as well as on the time, so it is refreshed whenever the
    // lock may have changed.
    timeLeft->Refresh();
}

void ButtonWinStreak::ActionButton() {
    SoundManager::Instance()->PlaySoundButton();
    Analytics::LogEventSelectContent("button_open_win_streak");
    if (WinStreakHelper::IsUnlockInLobby()) {
        Screens().winStreakPanel->Show(true, true, false);
    } else {
        infoObj->label->SetText(fmt::format("Unlock Level {}", Constants::LEVEL_UNLOCK_WIN_STREAK()));
        infoObj->Show(true);
    }
}

} // namespace game
