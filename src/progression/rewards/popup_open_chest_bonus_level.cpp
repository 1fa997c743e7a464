/*
 * Stages the chest popup as a timed sequence. OnEnable hides the gifts and the button and starts
 * Drop, which lets the chest fall and then either waits for a tap or opens it directly.
 * OpenChestButton starts the opening animation, and OpenByTheClock brings in the gifts and then
 * the button at fixed times. A subclass can replace OpenChestButton or OnAniDone and still use
 * StartOpening and RevealGifts.
 */
#include "progression/rewards/popup_open_chest_bonus_level.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "progression/rewards/chest_figure.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

// Seconds.
constexpr float kTimeScaleTitle = 0.3f;
constexpr float kTimeDelaySound = 0.25f;
constexpr float kTimeFalling = 0.6f;
constexpr float kTimeReveal = 0.35f;
// Counted from the reveal, which itself takes 0.35, so the gifts stand for a full second before
// the button comes.
constexpr float kTimeBeforeButton = 1.35f;

constexpr float kDropHeight = 1920;

void Vanish(Object& object) {
    // A tween still running from the last showing would otherwise scale the part up again.
    KillTweens(object);
    object.SetLocalScale(0);
}

} // namespace

PopupOpenChestBonusLevel::PopupOpenChestBonusLevel() {
    title->At(0, 660);
    infoObj->At(0, 240);
    buttonGroupObj->At(0, -690);

    engine::Rect& floor = AddChild(board, "floor").At(0, -310);
    AddChild<Image>(floor, "glow", "fx/glow").Sized(900, 900).Colored(palette::kGold.WithAlpha(0.45f));
    // First among its siblings, so the glow lies behind the rest of the board.
    floor.object.SetSiblingIndex(0);
    skeleton = AddChild<ChestFigure>(AddChild(board, "stand").At(0, -310), "skeleton");

    // Stretched over the whole popup, so a tap anywhere opens the chest.
    openChestBtn = AddChild<Button>(this, "openChestBtn").Stretch();
    AddHeading(openChestBtn, "txtTap", "Tap to open!", 76).At(0, 160).object.Add<Pulse>();
}

void PopupOpenChestBonusLevel::OnCreate() {
    PopupOpenChest::OnCreate();
    openChestBtn->onClick.Add(this, [this] { OpenChestButton(); });
}

void PopupOpenChestBonusLevel::Show(bool isShown, bool hideMain, bool waitForTap) {
    Show(isShown, hideMain);
    // Setting this after Show is early enough, because Drop reads it only once the chest has
    // landed.
    waitForUseTap = waitForTap;
}

void PopupOpenChestBonusLevel::ForceOpen(bool waitForTap) {
    waitForUseTap = waitForTap;
    ForceOpen();
}

// Leaves out the base version on purpose: its PopIn would bring up the gifts before the chest is
// open.
void PopupOpenChestBonusLevel::OnEnable() {
    for (Object* part : {&title->object, &infoObj->object, &buttonGroupObj->object}) Vanish(*part);
    TweenScale(title->object, 1, kTimeScaleTitle).Unscaled();
    openChestBtn->Hidden();
    confetti->SetActive(false);
    StartRoutine(Drop());
}

Routine PopupOpenChestBonusLevel::Drop() {
    Animator& animator = skeleton->animator;
    animator.Play(aniIdleName(), false);
    // Holds the idle pose still during the fall. It has to be set back to 1 afterwards, or the
    // opening would stand still as well.
    animator.speed = 0;

    KillTweens(skeleton->object);
    skeleton->At(0, kDropHeight);
    const Tween fall = TweenLocalMoveY(skeleton->object, 0, kTimeFalling).Unscaled();
    // The chest reaches the floor at 0.55 of 0.6 seconds, or 0.33, bounces back by 4.5% of 1920,
    // about 86 units, and settles at the end.
    fall.SetEase(Curve{{0, 0}, {0.3f, 0.35f}, {0.55f, 1}, {0.76f, 0.955f}, {1, 1}});
    co_await UnscaledSeconds(kTimeDelaySound);
    SoundManager::Instance()->PlaySoundChestDrop();
    co_await fall;

    animator.speed = 1;
    animator.Play(aniIdleName(), true);
    if (waitForUseTap) {
        openChestBtn->object.SetActive(true);
    } else {
        OpenChestButton();
    }
}

void PopupOpenChestBonusLevel::OpenChestButton() {
    StartOpening();
    StartRoutine(OpenByTheClock());
}

void PopupOpenChestBonusLevel::StartOpening() {
    // Hidden at once, so a second tap cannot start a second opening.
    openChestBtn->Hidden();
    skeleton->animator.Play(aniOpenName(), false);
}

Routine PopupOpenChestBonusLevel::OpenByTheClock() {
    co_await UnscaledSeconds(ChestFigure::kBurstTime);
    RevealGifts();
    co_await UnscaledSeconds(kTimeBeforeButton);
    OnAniDone();
}

void PopupOpenChestBonusLevel::RevealGifts() {
    SoundManager::Instance()->PlaySoundChestShow();
    confetti->SetActive(true);
    TweenScale(infoObj->object, 1, kTimeReveal).SetEase(Ease::InOutBounce).Unscaled();
}

void PopupOpenChestBonusLevel::OnAniDone() {
    skeleton->animator.Play(aniOpenedName(), true);
    TweenScale(buttonGroupObj->object, 1, kTimeReveal).SetEase(Ease::OutBack).Unscaled();
}

} // namespace game
