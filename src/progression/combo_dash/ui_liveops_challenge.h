#pragma once

#include "progression/rewards/gift_cells.h"
#include "screens/base/ui_canvas.h"

namespace game {

class ComboDashPrizeWell;
class UIChallengeProgress;

/// The combo dash with a price on every play but the very first. The lobby opens PopupComboDash instead.
class UILiveopsChallenge : public UICanvas {
public:
    UILiveopsChallenge();

    void Init();

private:
    void OnCreate() override;
    void OnClickBtnPlay();
    void OnClickBtnRechallenge();
    void OnClickBtnRechallengeCoin();
    void OnClickBtnRechallengeToken();
    void Play();
    /// In gold.
    int Price() const;

    Ref<Button> btnPlay;
    Ref<Button> btnExit;
    Ref<Button> btnRechallenge;
    Ref<Button> btnRechallengeToken;
    Ref<SlabButton> btnRechallengeCoin;
    Ref<ComboDashPrizeWell> prizeWell;
    Ref<PrizeRow> prizes;
    Ref<UIChallengeProgress> uiChallengeProgress;
    int progressIndex = 0;
};

} // namespace game
