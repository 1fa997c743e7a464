#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// A pause menu without the settings: resume, retry or go home.
class UIPauseGame : public UICanvas {
public:
    UIPauseGame();

    void Show(bool isShown, bool isHideMain = true) override;

private:
    void OnStart() override;
    void Resume();
    void Home();
    void Retry();

    Ref<Button> ResumeBtn;
    Ref<Button> HomeBtn;
    Ref<Button> RetryBtn;
    Ref<Button> CloseBtn;
};

} // namespace game
