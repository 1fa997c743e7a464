#pragma once

#include "progression/rewards/gift_cells.h"
#include "screens/base/ui_canvas_popup.h"

namespace game {

class ComboDashMilestones;
class ComboDashPrizeWell;

/// The way into the combo dash: today's three steps, and the prize of the next.
class PopupComboDash : public UICanvasPopup {
public:
    PopupComboDash();

    void Show(bool isShown, bool isHideMain = true) override;
    void Init();
    void SetProgress();

private:
    void OnCreate() override;
    void OnClickBtnPlay();
    void OnClickBtnPlayVideo();
    void OnClickBtnPlayGold();
    void Play();

    Ref<Button> btnClose;
    Ref<Button> btnPlay;
    /// Paid ways in, which are not on offer at present.
    Ref<Button> btnPlayVideo;
    Ref<Button> btnPlayGold;
    Ref<Label> txtGoldComboDash;
    Ref<Object> txtSeeYou;
    Ref<ProgressBar> track;
    std::vector<Ref<ComboDashMilestones>> milestones;
    Ref<ComboDashPrizeWell> prizeWell;
    Ref<GiftRow<ComboDashGift>> gifts;
    int progressIndex = 0;
};

} // namespace game
