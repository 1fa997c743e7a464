#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

class UiLose;

/// Asks before a level is given up, and warns of what that costs: first a running win streak, then the life.
class PopupLoseLives : public UICanvas {
public:
    PopupLoseLives();

    /// Shows the popup. `from` is the lose screen that it stands in for, or null.
    void Init(UiLose* from, bool goHome);
    void Show(bool isShown, bool isHideMain = true) override;

private:
    void OnCreate() override;
    void OnClickBtnKeepPlaying();
    void OnClickBtnQuitLevel();
    void ProcessQuit();

    Ref<Object> loseHearWarning;
    Ref<Object> loseStreakWarning;
    Ref<Label> txtLifeWarning;
    Ref<Label> txtStreak;
    Ref<Button> btnKeepPlaying;
    Ref<SlabButton> btnQuitLevel;

    Ref<UiLose> uiLose;
    bool isGoHome = false;
    /// Presses of the quit button that are still needed.
    int stepOut = 1;
};

} // namespace game
