#pragma once

#include "screens/base/ui_canvas_popup.h"

namespace game {

class WinStreakElement;

/// The streak's ladder into the sky. It introduces the feature, or opens the chest that was just won.
class WinStreakPanel : public UICanvasPopup {
public:
    WinStreakPanel();

    using UICanvasPopup::Show;
    /// `hasReward`: the milestone at the present streak has just been granted.
    virtual void Show(bool isShown, bool isHideMain, bool hasReward);

    void UpdateProgressBar(bool isAni);
    void UpdateElement();
    /// The introduction's descent from the top to the first step. At any other time it only updates the
    /// steps, and `onAniDone` does not run.
    void AnimationResetWinstreak(std::function<void()> onAniDone = {});
    void PlayButton();
    void CloseButton();

    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildLadder();
    void BuildHeader();

    /// The streak, up to the top of the ladder.
    int Step() const;
    Routine Introduce();
    Routine PresentReward();
    void RevealPlayButton();

    Ref<ScrollView> scrollRect;
    Ref<Box> progressImg;
    /// From the first step up.
    std::vector<Ref<WinStreakElement>> currentElements;
    Ref<engine::Rect> characterHolderTrs;
    Ref<Label> streakTxt;
    Ref<Button> closeBtn;
    Ref<Button> playBtn;
    bool isReciveReward = false;
    bool isResetWinstreak = false;
};

} // namespace game
