/*
 * Builds a lobby tab and animates it between its selected and unselected poses. InButton and
 * OutButton both go through Pose, which replaces any movement still running. SetLock controls the
 * look of the lock and whether taps are recorded as seen, while a tap asks IsTaskLocked afresh
 * before showing the unlock message.
 */
#include "screens/tab_bar/button_bottom.h"

#include "core/config/constants.h"
#include "core/flow/stage_data.h"
#include "engine/ui/ui_tweens.h"
#include "screens/kit/kit.h"
#include "screens/tutorial/show_once.h"
#include "screens/widgets/pop_up_info_text.h"

namespace game {

bool IsTaskLocked(TaskType task) {
    // Other tasks are open without a look at the stage. With an unlock level of 10, stage 9 is
    // locked and stage 10 is open.
    return task == TaskType::DailyChallenge &&
           StageData::DisplayStage() < Constants::LEVEL_UNLOCK_DAILY_CHALLENGE();
}

ButtonBottom::ButtonBottom(TaskType taskType, Sprite picture, std::string caption) : taskType(taskType) {
    rectLeft = AddChild<Box>(this, "rectLeft", palette::kInk.WithAlpha(0.25f), Box::kRound)
                   .PinCenter(Anchor::Left, {0, -6})
                   .Sized(5, 110)
                   .object;
    rectGroupIcon = AddChild(this, "rectGroupIcon").Sized(128, 128);
    iconButton = AddChild<Image>(rectGroupIcon, "icon", picture).Stretch();
    iconLock =
        AddChild<Image>(rectGroupIcon, "iconLock", "icons/lock").At(42, -34).Sized(70, 70).Hidden().object;
    notification = AddChild<Badge>(rectGroupIcon, "notification").Hidden().object;
    txtButton = AddHeading(this, "txtButton", std::move(caption), 40, OutlineOn(palette::kNeutral))
                    .Pin(Anchor::Bottom, {0, 12})
                    .Sized(196, 56);
    popUpInfoText = AddChild<PopUpInfoText>(this, "popUpInfoText");
    showUnitilPopupText = popUpInfoText->object.Add<ShowUntil>();
    onClick.Add(this, &ButtonBottom::ShowPopupInfoLock);
}

void ButtonBottom::InButton() {
    Pose(1.25f, 46);
    txtButton->object.SetActive(true);
    // Shakes the icon inside the group, while Pose scales the group itself, so the two scale
    // animations do not fight over one object.
    ShakeScale(iconButton->object, kChangeSeconds, 0.3f).Unscaled();
}

void ButtonBottom::OutButton() {
    Pose(1, -4);
    txtButton->object.SetActive(false);
}

void ButtonBottom::Pose(float iconScale, float iconHeight) {
    // Without this, a quick change of tabs would leave the old tweens pulling towards the previous
    // pose.
    KillTweens(rectGroupIcon->object);
    TweenScale(rectGroupIcon->object, iconScale, kChangeSeconds).Unscaled();
    TweenAnchoredY(*rectGroupIcon, iconHeight, kChangeSeconds).Unscaled();
}

void ButtonBottom::ActiveLeft(bool isActive) {
    rectLeft->SetActive(isActive);
}

void ButtonBottom::SetLock(bool isLock) {
    popUpInfoText->Show(false);
    popUpInfoText->Init();
    popUpInfoText->label->SetText(fmt::format("Unlock Level {}", Constants::LEVEL_UNLOCK_DAILY_CHALLENGE()));
    iconButton->SetGreyscale(isLock);
    iconLock->SetActive(isLock);
    // Removing the earlier listener first keeps repeated unlocks from stacking listeners. It is
    // added back only for an unlocked tab, so taps on a locked one do not mark the feature as
    // showed.
    onClick.Remove(markListener);
    if (!isLock) markListener = onClick.Add(showUnitilPopupText.Get(), &ShowUntil::MarkAsShowed);
}

void ButtonBottom::ShowPopupInfoLock() {
    if (IsTaskLocked(taskType)) popUpInfoText->Show(true);
}

} // namespace game
