#pragma once

#include "soak/script.h"

namespace game::soak {

/// A player with no plan: mostly taps on what can be tapped, now and then anything at all.
class Monkey {
public:
    Monkey(Script& script, uint64_t seed) : script(script), random(seed) {}

    /// One action, and the pause after it.
    void Act();

    /// Finds a way by taps into a level that can be played, closing what is open and otherwise trying every
    /// button. It may mend the network and wait for a life, as a player can. Throws Fault if there is no way.
    void GetBackToALevel();
    /// From anywhere into a level, and a few taps on its board.
    void PlayALittle();
    /// From anywhere to the lobby with nothing open over it. It takes a level that has a pause button.
    void GetBackToTheLobby();
    /// Opens and closes whatever the lobby's buttons lead to.
    void TourTheLobby();

    /// Off: the clock and the services are left alone.
    bool causesTrouble = true;

private:
    enum class Goal { Level, Lobby };

    void TapAButton();
    void TapTheBoard();
    void TapAnywhere();
    void TapTwice();
    void Drag();
    void PressEscape();
    void Type();
    void Idle();
    void Solve();
    void JumpTheClock();
    void UpsetAService();
    void Pause();
    Vec2 Anywhere();

    void Seek(Goal goal);
    bool TakeTheObviousStep(Goal goal);

    Script& script;
    Random random;
    /// By path. Buttons that were seldom tapped are preferred, which leads into the corners of the game.
    std::map<std::string, int> timesTapped;
};

} // namespace game::soak
