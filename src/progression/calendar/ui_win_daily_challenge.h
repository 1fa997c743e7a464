#pragma once

#include "progression/rewards/challenge_win_screen.h"

namespace game {

/// The win screen of a calendar day. Claiming leads back to the calendar.
class UIWinDailyChallenge : public ChallengeWinScreen {
public:
    UIWinDailyChallenge();

    /// Marks the day as won, whether or not its gold is then claimed.
    void Init();

private:
    void OnClickBtnClaim() override;

    Ref<Label> txtCoin;
};

} // namespace game
