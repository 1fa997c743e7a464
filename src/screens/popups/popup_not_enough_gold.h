#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// Tells a player who is short of gold where to earn some, and starts the next level on request.
class PopupNotEnoughGold : public UICanvas {
public:
    PopupNotEnoughGold();

    void OnClickBtnPlay();

private:
    void OnCreate() override;

    Ref<Button> btnPlay;
    Ref<Button> btnClose;
};

} // namespace game
