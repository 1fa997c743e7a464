#pragma once

#include "progression/rewards/gift_cells.h"
#include "screens/base/ui_canvas.h"

namespace game {

/// Warns that quitting the level ends the streak and its bonus.
class PopupLoseWinStreak : public UICanvas {
public:
    PopupLoseWinStreak();

    void Init();

private:
    void KeepPlaying();
    void QuitLevel();

    Ref<Label> txtStreak;
    Ref<PrizeRow> prizes;
};

} // namespace game
