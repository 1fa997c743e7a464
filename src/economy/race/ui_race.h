#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

class PanelFinish;
class PanelRace;
class PanelStart;

/// The race screen, which invites the player, shows the race or settles it.
class UIRace : public UICanvas {
public:
    UIRace();

    /// Opens the panel that fits the state of the race.
    void Init();
    void Show(bool isShown, bool isHideMain = true) override;

    void OnClickBtnJoin();
    void OnClickBtnNoThanks();
    void OnClickBtnPlay();
    void OnClickBtnClaimReward();
    void OnClickBtnEndrace();

private:
    void OnCreate() override;
    void ResumeAndClose();

    Ref<PanelStart> panelStart;
    Ref<PanelRace> panelRace;
    Ref<PanelFinish> panelFinish;
};

} // namespace game
