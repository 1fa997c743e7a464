#pragma once

#include <deque>

#include "progression/rewards/gift_cells.h"
#include "screens/base/ui_canvas_popup.h"

namespace game {

/// Shows what a pack held. It grants nothing: the pack has been granted already.
class PopupOpenChest : public UICanvasPopup {
public:
    PopupOpenChest();

    virtual void Init(const InfoPackage& data, const std::string& title);
    /// Init and Show, except that the pack waits with the popup, so that each turn shows its own.
    void ShowInTurn(const InfoPackage& data, const std::string& title);
    void Show(bool isShown, bool isHideMain = true) override;

    void OnCreate() override;
    void OnEnable() override;

protected:
    /// Everything but the dimmer; grows when the popup opens.
    Ref<engine::Rect> board;
    Ref<Ribbon> title;
    /// The gifts and the light behind them.
    Ref<engine::Rect> infoObj;
    Ref<engine::Rect> buttonGroupObj;
    Ref<Object> confetti;

private:
    struct Turn {
        InfoPackage pack;
        std::string title;
    };

    void SetLayout(const InfoPackage& data);
    void OnClickBtnClaim();
    /// The sound and the flying coins.
    void ManagerClaim();

    Ref<Label> titleTxt;
    Ref<Button> btnClaim;
    Ref<ChestItemRow> layoutTop;
    Ref<ChestItemRow> layoutMiddle;
    Ref<ChestItemRow> layoutBottom;
    InfoPackage infoPack;
    std::deque<Turn> waiting;
};

} // namespace game
