#pragma once

#include <functional>

#include "core/flow/game_enums.h"
#include "drive/driver.h"

namespace game {

/// Gives the seconds to let pass after each tap.
using Pace = std::function<double()>;

/// Plays the running level's stored solution by taps, in whichever mode, until it has a result. With a pace,
/// each tap comes as soon as its pause is over and it can be made; without one, once the moves before it have
/// ended. Throws DriverError when no level is running, or the solution cannot be followed.
LevelResult Solve(Driver& driver, const Pace& pauseAfterTap = {});

/// What a mode's solver plays with. Once the level has a result, its waits return false at once.
class SolverHand {
public:
    SolverHand(Driver& driver, const Pace& pace) : driver(driver), pace(pace) {}

    /// Whether taps are to wait for the moves before them.
    bool IsPatient() const { return !pace; }
    /// Throws DriverError with `what` if the condition does not come to hold.
    bool WaitFor(const std::function<bool()>& condition, const std::string& what) const;
    /// Taps a point of the world, as soon as no screen is in the way, and then pauses.
    void Tap(Vec3 worldPoint) const;
    /// Likewise drags between two pixels.
    void Drag(Vec2 from, Vec2 to) const;
    void Click(std::string_view button) const;
    /// For a mode played by fingers held down rather than taps.
    Driver& Fingers() const { return driver; }

private:
    bool WaitToReach(const std::function<Vec2()>& pixel) const;
    void Pause() const;

    Driver& driver;
    const Pace& pace;
};

// One for each mode, listed in solver.cpp. Each returns false, doing nothing, in a level of another mode.

bool SolveBoard(const SolverHand& hand);
bool SolvePins(const SolverHand& hand);
bool SolveHexSort(const SolverHand& hand);
bool SolveChainSort(const SolverHand& hand);
bool SolveArena(const SolverHand& hand);

} // namespace game
