#pragma once

#include "progression/rewards/challenge_win_screen.h"
#include "progression/rewards/gift_cells.h"

namespace game {

/// The win screen of a combo-dash step.
class UIWinChallenge : public ChallengeWinScreen {
public:
    UIWinChallenge();

    /// Counts the step as won, whether or not its prize is then claimed.
    void Init();
    /// Grants the prize, once.
    void ClaimReward();

private:
    void OnClickBtnClaim() override;

    Ref<GiftRow<ComboDashGift>> gifts;
    InfoPackage prize;
};

} // namespace game
