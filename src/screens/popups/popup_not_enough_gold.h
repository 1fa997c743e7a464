#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// Tells a player who is short of gold where to earn some: it starts the next level on request, or, where
/// no level waits under the lobby (in a town), opens the shop's gold.
class PopupNotEnoughGold : public UICanvas {
public:
    PopupNotEnoughGold();

    void Show(bool isShown, bool isHideMain = true) override;
    /// Says how much gold the wallet lacks of `price`.
    void ShowPrice(int price);
    void OnClickBtnPlay();
    void OnClickBtnShop();

private:
    void OnCreate() override;

    Ref<Label> txtHint;
    Ref<Button> btnPlay;
    Ref<Button> btnShop;
    Ref<Button> btnClose;
};

} // namespace game
