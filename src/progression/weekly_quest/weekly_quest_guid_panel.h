#pragma once

#include "screens/base/ui_canvas_popup.h"

namespace game {

/// Explains the weekly quests in three pictures.
class WeeklyQuestGuidPanel : public UICanvasPopup {
public:
    WeeklyQuestGuidPanel();
};

} // namespace game
