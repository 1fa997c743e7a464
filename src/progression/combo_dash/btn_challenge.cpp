/*
 * Shows the combo dash in the lobby and opens its popup. Two buttons share one place: `buttonLock`
 * with a notice below the unlock level, and `m_button` with the countdown from then on. Init
 * chooses between them from the player's level and the steps left today, and it has to run again
 * when either changes.
 */
#include "progression/combo_dash/btn_challenge.h"

#include "core/config/constants.h"
#include "core/flow/stage_data.h"
#include "core/sound/sound_manager.h"
#include "progression/combo_dash/combo_dash_parts.h"
#include "progression/combo_dash/liveops_challenge_helper.h"
#include "progression/combo_dash/popup_combo_dash.h"
#include "progression/rewards/day_watch.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "screens/widgets/pop_up_info_text.h"
#include "services/analytics/analytics.h"

namespace game {
namespace {

int StepsLeft() {
    // From 0 to 3, since the helper clamps the index. Reading it may also write: a record from
    // another day is reset on the way.
    return LiveopsChallengeHelper::kStepsPerDay - LiveopsChallengeHelper::GetChallengeProgressIndex();
}

} // namespace

BtnChallenge::BtnChallenge() {
    Sized(FeatureButton::kSize);
    m_button = AddChild<FeatureButton>(this, "m_button", "features/combo_dash", "");
    m_button->onClick.Add(this, &BtnChallenge::OnClickOpenLiveopsChallenge);
    m_button->caption.object.name = "txtTimeReset";
    m_button->caption.object.Add<Countdown>(LiveopsChallengeHelper::TimeLeft, countdown::HoursMinutes);
    objOn = AddChild<Badge>(m_button->tile, "objOn", "", kComboDashColor);
    objOff = AddChild<Image>(m_button->tile, "objOff", "icons/check").At(40, -20).Sized(84, 84).object;

    buttonLock = AddChild<FeatureButton>(this, "buttonLock", "features/combo_dash", "");
    buttonLock->onClick.Add(this, &BtnChallenge::OnClickNoticeUnlock);
    buttonLock->caption.object.name = "txtLock";
    buttonLock->SetLocked(true);
    popUpInfoText = AddChild<PopUpInfoText>(this, "popUpInfoText", "", Anchor::Left);
    popUpInfoText->label->object.name = "txtNotice";
    // Watches the UTC clock, because the steps start again at midnight UTC and not at local
    // midnight. Init then brings back the count after a finished day.
    object.Add<DayWatch>(Clock::UtcNow, [this] { Init(); });
}

void BtnChallenge::Init() {
    const int level = StageData::DisplayStage();
    const int unlockLevel = Constants::LEVEL_UNLOCK_COMBO_DASH();
    popUpInfoText->Init();
    popUpInfoText->label->SetText(fmt::format("Unlock Level {}", unlockLevel));
    buttonLock->caption.SetText(FeatureButton::LockTag(unlockLevel));
    // Below this level the whole entry is hidden, whichever of the two buttons is chosen next.
    object.SetActive(level >= Constants::LEVEL_BACK_HOME());

    const bool isLocked = level < unlockLevel;
    buttonLock->object.SetActive(isLocked);
    m_button->object.SetActive(!isLocked);
    // The rest concerns only `m_button`, which is hidden while locked.
    if (isLocked) return;

    const int stepsLeft = StepsLeft();
    // With one step won the badge shows 2. With all three won the button goes grey and inert, and
    // the check mark replaces the badge.
    m_button->SetInteractable(stepsLeft > 0);
    m_button->icon.SetGreyscale(stepsLeft == 0);
    objOn->SetText(std::to_string(stepsLeft)).object.SetActive(stepsLeft > 0);
    objOff->SetActive(stepsLeft == 0);
}

void BtnChallenge::OnClickOpenLiveopsChallenge() {
    // Reads the saved progress again, as it may have moved on since the last Init.
    if (StepsLeft() == 0) return;
    Analytics::LogEventSelectContent("button_open_popup_combodash");
    Screens().PopupComboDash->Show(true, true);
    SoundManager::Instance()->PlaySoundButton();
}

void BtnChallenge::OnClickNoticeUnlock() {
    SoundManager::Instance()->PlaySoundButton();
    popUpInfoText->Show(true, true);
}

} // namespace game
