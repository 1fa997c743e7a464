/*
 * Plays a popup's opening when its object is enabled and its closing on request. The board runs on
 * `boardTween`, the elements and the button on `cascade`, and an opening restarts both from scale
 * 0 or the button's own start scale.
 */
#include "screens/base/animation_ui_popup.h"

namespace game {

void AnimationUIPopup::OnEnable() {
    boardTween.Kill();
    cascade.Kill();
    if (boardPopup) boardTween = TweenScale(boardPopup->SetLocalScale(0), scaleBoard, timePopup).Unscaled();

    cascade = Sequence(this);
    const float count = static_cast<float>(objShowup.size());
    float start = timePopup;
    for (Object* element : objShowup) {
        cascade.Insert(start,
                       TweenScale(element->SetLocalScale(0), endScale, duration / count).SetEase(curveIntro));
        start += delayElement;
    }
    if (boardButton) {
        boardButton->SetLocalScale(0);
        // With 3 elements and the defaults this is 0.5 - 0.24 + 0.167 = 0.427, so the button
        // starts at 0.627, after the last element ends at 0.527. With no elements the division is
        // skipped.
        const float afterElements = count > 0 ? duration - delayElement * count + duration / count : 0;
        const auto resize = [this](float scale) { boardButton->SetLocalScale(scale); };
        cascade.Insert(
            timePopup + std::max(afterElements, 0.0f),
            TweenValue(this, startScaleButton, scaleButton, timebutton, resize).SetEase(curveIntro));
    }
    cascade.Unscaled();
}

void AnimationUIPopup::AnimationClose(float, std::function<void()> onActionDone) {
    if (!boardPopup) return onActionDone();
    boardTween.Kill();
    boardTween = TweenScale(*boardPopup, 0, timePopup).Unscaled().OnComplete([this, onActionDone] {
        boardPopup->SetLocalScale(1);
        onActionDone();
    });
}

void AnimationUIPopup::CancelClose() {
    boardTween.Kill();
    if (boardPopup) boardPopup->SetLocalScale(scaleBoard);
}

} // namespace game
