#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// The step at the end of a won level that gives the battle pass its point. It never stays on screen.
class PopupBattlePassEndgame : public UICanvas {
public:
    PopupBattlePassEndgame();

    void Show(bool isShown, bool isHideMain = true) override;
    /// Flies the level's pins to the key.
    void CollectAllScrews();

private:
    void Init();

    Ref<Object> tweenDestination;
};

} // namespace game
