#pragma once

#include "engine/scene/routine.h"
#include "screens/base/ui_canvas.h"

namespace game {

struct RewardEndGame;

/// Reveals a draw of the gacha from a chest. It is only a show: the prize has been paid already.
class PopupOpenGacha : public UICanvas {
public:
    PopupOpenGacha();

    /// Also shows the popup.
    void Init(const RewardEndGame& reward);
    void OnTapChest();
    void ShakeIcon();
    void OnClickBtnClaim();

private:
    void OnCreate() override;
    void Describe(const RewardEndGame& reward);
    Routine Open();

    Ref<Object> initGo;
    Ref<Object> resultGo;
    Ref<Image> chestIcon;
    Ref<Image> iconResult;
    Ref<Label> txtTap;
    Ref<Label> txtResult;
    Ref<Label> txtResultTitle;
    Ref<Button> btnTapChest;
    Ref<Button> btnClaim;
};

} // namespace game
