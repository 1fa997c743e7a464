#pragma once

#include "screens/base/ui_canvas_popup.h"

namespace game {

/// After a win: the level's screws leap into the lobby's quest bar, which then fills.
class ReciveWeeklyQuestPanel : public UICanvasPopup {
public:
    ReciveWeeklyQuestPanel();

    /// Gives up its turn when the screws have been shown already.
    void Show(bool isShown, bool isHideMain = true) override;

    void OnEnable() override { StartRoutine(Collect()); }

private:
    Routine Collect();

    Ref<Box> bgImg;
    Ref<Object> glowTrf;
    Ref<Object> screwHolerTrf;
    Ref<Label> amountTxt;
};

} // namespace game
