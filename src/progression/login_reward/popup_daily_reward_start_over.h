#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// Asks whether to begin the seven days again or to go on for a video. Nothing opens it while missed days
/// cost nothing.
class PopupDailyRewardStartOver : public UICanvas {
public:
    PopupDailyRewardStartOver();

private:
    void OnCreate() override;
    void BackToTheDays();

    Ref<Button> btnStartOver;
    Ref<Button> btnContinue;
};

} // namespace game
