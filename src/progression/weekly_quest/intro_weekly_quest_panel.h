#pragma once

#include "screens/base/ui_canvas_popup.h"

namespace game {

/// Introduces the weekly quests, once, when the player reaches them.
class IntroWeeklyQuestPanel : public UICanvasPopup {
public:
    IntroWeeklyQuestPanel();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Beckon();

    Ref<Button> playBtn;
    DateTime weekEnd;
};

} // namespace game
