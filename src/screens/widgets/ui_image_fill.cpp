/*
 * Drives the fill of a graphic in two ways: by a tween that each accepted value replaces, and by a
 * routine that counts frame time.
 */
#include "screens/widgets/ui_image_fill.h"

#include "engine/ui/ui_tweens.h"

namespace game {

void UIImageFill::SetValue(float percent, float valueChangeTime) {
    const float target = Clamp01(percent);
    // Compares with the last accepted target, not the fill on screen, so small steps add up: from
    // 0.5, a call with 0.505 is ignored but 0.52 gets through.
    if (std::abs(target - value) < 0.01f) return;
    value = target;
    tween.Kill();
    if (valueChangeTime == 0) {
        image->SetFillAmount(target);
    } else {
        tween = TweenFill(*image, target, valueChangeTime).SetEase(Ease::InOutCubic);
    }
}

void TweenFillAmount::Tween(float duration) {
    StopAllRoutines();
    StartRoutine(Fill(duration));
}

Routine TweenFillAmount::Fill(float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        img->SetFillAmount(elapsed / duration);
    }
    // Lands exactly on full, also when a duration of zero skips the loop.
    img->SetFillAmount(1);
}

void TweenFillAmount::OnDisable() {
    StopAllRoutines();
    if (img) img->SetFillAmount(1);
}

} // namespace game
