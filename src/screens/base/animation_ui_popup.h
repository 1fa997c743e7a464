#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace game {

/// A screen's opening and closing: the board grows, its elements pop in one after another, and the
/// buttons come last. It plays whenever its object is activated, on unscaled time.
class AnimationUIPopup : public Component {
public:
    /// Shrinks the board over `timePopup`, whatever `timeClose` is.
    void AnimationClose(float timeClose, std::function<void()> onActionDone);
    /// Gives the board its size back; the close's callback never runs.
    void CancelClose();

    Ref<Object> boardPopup;
    float scaleBoard = 1;
    float timePopup = 0.2f; // seconds, as are all times here
    std::vector<Ref<Object>> objShowup;
    float endScale = 1;
    /// Shared by all the elements.
    float duration = 0.5f;
    float delayElement = 0.08f;
    Ref<Object> boardButton;
    float startScaleButton = 0.5f;
    float scaleButton = 1;
    float timebutton = 0.2f;
    Curve curveIntro{{0, 0}, {0.65f, 1.12f}, {1, 1}};

private:
    void OnEnable() override;

    Tween boardTween;
    Sequence cascade;
};

} // namespace game
