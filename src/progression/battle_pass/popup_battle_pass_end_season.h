#pragma once

#include "progression/rewards/gift_cells.h"
#include "screens/base/ui_canvas.h"

namespace game {

class ElementPackIap;

/// Pays, once, what was left unclaimed when the season ended, and makes a last offer of the premium track.
class PopupBattlePassEndSeason : public UICanvas {
public:
    PopupBattlePassEndSeason();

    void Show(bool isShown, bool isHideMain = true) override;
    void OnCreate() override;
    /// Both tracks.
    void ClaimPremiumReward();

    /// The season has been paid out; whoever listens must reset it.
    Event<> OnClaimReward;

private:
    void Init();
    void OnClickBtnFreeClaim();
    void Claim(const InfoPackage& reward);

    Ref<PrizeRow> freePrize;
    Ref<PrizeRow> premiumPrize;
    Ref<Label> txtNoFreePrize;
    Ref<Label> txtNoPremiumPrize;
    Ref<Button> btnFreeClaim;
    Ref<engine::Rect> offer;
    Ref<ElementPackIap> btnPremiumClaim;
    Ref<Label> txtOldPrize;

    InfoPackage freeReward;
    InfoPackage premiumReward;
    InfoPackage allReward;
};

} // namespace game
