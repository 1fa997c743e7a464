#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// Tells a player who is short of gold where to earn some: it starts the next level on request, or, where
/// no level waits under the lobby (in a town), opens the shop's gold.
class PopupNotEnoughGold : public UICanvas {
public:
    PopupNotEnoughGold();

    void Show(bool isShown, bool isHideMain = true) override;
    void OnClickBtnPlay();
    void OnClickBtnShop();

private:
    void OnCreate() override;

    Ref<Button> btnPlay;
    Ref<Button> btnShop;
    Ref<Button> btnClose;
};

} // namespace game
