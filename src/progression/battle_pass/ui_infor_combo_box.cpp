/*
 * Runs a bubble that grows from one side, reveals the gifts of a package one by one, waits and
 * rolls up again. Open starts one coroutine that carries the whole show, and Reset brings
 * everything back to the hidden state before a show, after it and on disable. The flag that Open
 * sets and Reset clears keeps two shows from sharing the same prize cells.
 */
#include "progression/battle_pass/ui_infor_combo_box.h"

#include "engine/ui/ui_tweens.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

// In the bubble's own units, which are kMagnification design pixels.
constexpr float kMagnification = 2.3f;
constexpr float kSlotPitch = 55;
constexpr float kWidthOfOne = 95;
constexpr float kHeight = 72;

constexpr float kStepSeconds = 0.1f;
constexpr float kOpenSeconds = 2;

} // namespace

UIInforComboBox::UIInforComboBox(Anchor side) : side(side) {
    Sized(2 * kWidthOfOne, kHeight).Scaled(kMagnification);
    arrow = AddChild<Image>(this, "arrow", "glyphs/play").At(0, -kHeight / 2 - 3).Sized(30, 30).Turned(-90);
    arrow->SetColor(palette::kInk);
    bg = AddChild<Box>(this, "bg", palette::kInk, 18).Pin(side);
    Reset();
}

void UIInforComboBox::Open(const InfoPackage& box) {
    if (isInPopUp) return;
    Reset();
    isInPopUp = true;
    StartRoutine(ShowContents(box));
}

Routine UIInforComboBox::ShowContents(InfoPackage box) {
    const int count = static_cast<int>(box.listRewardPack.size());
    const float inward = side == Anchor::Left ? 1 : -1;
    // Cells are kept between shows and added only when a package needs more, so `prizes` may be
    // longer than `count`.
    while (std::ssize(prizes) < count) {
        const float x = inward * (kWidthOfOne / 2 + kSlotPitch * static_cast<float>(prizes.size()));
        prizes.push_back(
            AddChild<ItemChallengePrize>(this, "prize").PinCenter(side, {x, 0}).Sized(52, 52).Hidden());
    }

    co_await NextFrame();
    // The two seconds start before the unrolling: three prizes take about 0.3 s of them and leave
    // about 1.7 s to read.
    const Deadline closing(kOpenSeconds, TimeMode::Unscaled);
    arrow->object.SetActive(true);
    for (int i = 0; i < count; ++i) {
        TweenSize(bg->rect, {kWidthOfOne + kSlotPitch * i, kHeight}, kStepSeconds).Unscaled();
        prizes[i]->Scaled(0).Init(box.listRewardPack[i]);
        prizes[i]->object.SetActive(true);
        TweenScale(prizes[i]->object, 1, kStepSeconds).Unscaled();
        co_await UnscaledSeconds(kStepSeconds);
    }
    while (!closing.HasPassed()) co_await NextFrame();

    // One step longer than the loop that hides the prizes: with three of them the width of 205
    // shrinks over 0.4 s.
    const Tween rollUp = TweenSize(bg->rect, {0, kHeight}, kStepSeconds * (count + 1));
    rollUp.SetEase(Ease::Linear).Unscaled();
    for (int i = count - 1; i >= 0; --i) {
        prizes[i]->Hidden();
        co_await UnscaledSeconds(kStepSeconds);
    }
    co_await rollUp;
    Reset();
}

void UIInforComboBox::Reset() {
    isInPopUp = false;
    // A tween left running would write its own size over the one set next.
    KillTweens(bg->object);
    bg->Sized(0, kHeight);
    arrow->Hidden();
    for (ItemChallengePrize* prize : prizes) {
        KillTweens(prize->object);
        prize->Hidden();
    }
}

} // namespace game
