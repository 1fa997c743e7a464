#pragma once

#include "core/wallet/profile.h"
#include "support/flow_fixture.h"

namespace game {

/// The steps that journeys share. They are played by taps, unless they say otherwise.
class JourneyTest : public FlowTest {
protected:
    /// Starts the game and clears the lobby of popups, without taps.
    void StartInLobby(int displayedLevel);
    /// Hides popups as they come, so that nothing on them is pressed, until one of this class is in front or,
    /// without a class, until none comes.
    void ClearPopupsUntil(std::string_view className = {});
    /// Answers every popup that comes as an impatient player would: by its close button, or else any.
    void DismissPopups();

    /// From the lobby into the level, past its notices.
    void PressPlay();
    /// From the lobby or a running level, through every level of the stage, to the win screen.
    void SolveStage();
    /// Leaves the win screen with the plain gold, or with the bonus where that is all there is. It ends
    /// in the lobby, with the lobby's popups still to be answered.
    void TakeGold();
    void WinAndGoHome();

    // These two end on the lose screen.

    /// Fills the holding row with screws that no open block wants.
    void LoseByJam();
    void LoseByTimeOut();

    /// Gives up the running level from the pause menu.
    void GoHome();
    /// Says yes to every warning about the streak and the life.
    void ConfirmQuit();

    /// One of the main puzzle's, by its index in the level; waits for the moves to end.
    void TakeScrew(int index);
    /// Two taps on one spot in consecutive frames, then a third a moment later.
    void TapRepeatedly(std::string_view button);

    void WaitForLobby();
    void WaitForPlay();
};

} // namespace game
