#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

class ElementPackIap;
class LoseReasonCard;

/// Tells why a level was lost, and offers the ways back into it: gold, a video or a help pack. Where the
/// level cannot go on, it offers only to start the stage again.
class UiLose : public UICanvas {
public:
    UiLose();

    void Show(bool isShown, bool isHideMain = true) override;
    /// Undoes what ended the level and plays on. It does nothing unless a lost level is waiting for that.
    void ReviveNormal();
    /// For a help pack: the same, once the player has collected what the pack held. The level's clock would
    /// run under the popup that shows it.
    void ReviveAfterTheGifts();
    /// Brings the panel back from behind the question about lives.
    void ShowAgain();
    void ClosePopupSale();

private:
    void BuildRevive(Panel& board);
    void BuildLoseAll(Panel& board);
    void OnCreate() override;
    void Fill();

    void OnClickBtnRevive();
    void OnClickBtnReviveReward();
    void OnClickBtnRetry();
    void OnClickBtnRetryAll();
    void OnClickBtnHome();
    void OnReward();
    Routine ReviveSoon();
    Routine ReviveByBooster();
    Routine ReviveWhenGiftsAreCollected();
    void LeaveStage();

    Ref<Object> objLose;
    Ref<Panel> panel;
    Ref<Label> txtLevel;
    Ref<LoseReasonCard> reasonCard;

    Ref<Object> objLoseRevive;
    Ref<Button> btnRevive;
    Ref<Label> txtCoinRevive;
    Ref<Button> btnReviveReward;
    Ref<TextButton> btnClose;
    Ref<Object> objSale;
    Ref<Object> objOriginPrice;
    Ref<ElementPackIap> btnBuySale;
    Ref<ElementPackIap> btnBuyOrigin;

    Ref<Object> objLoseAll;
    Ref<Button> btnRetryAll;
    Ref<Button> btnHome;

    int coinRevive = 0;
};

} // namespace game
