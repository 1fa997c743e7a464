#pragma once

#include "core/states/fsm.h"

namespace game {

class Character;
class Congratulation;

/// Counts the player's kills in each frame and praises them late in the frame: once for one kill, once
/// more loudly for several. Added to the state in which kills happen.
class CongratulationAction : public FSMAction {
public:
    CongratulationAction(FSMState& owner, Congratulation& congratulation);

    void OnEnter() override;
    void OnLateUpdate() override;
    /// Cuts a running praise short, leaving nothing on the screen.
    void OnExit() override;

    void OnPlayerKill(Character& killer, Character& victim);
    int CurrentFrameKill() const { return currentFrameKill; }

private:
    Ref<Congratulation> congratulation;
    /// The frame whose kills are being counted.
    float frameCountOfLastKill = -1;
    int currentFrameKill = 0;
};

} // namespace game
