/*
 * Plays the running level by offering a SolverHand to each mode's solver until one accepts. The
 * solver follows its stored moves through the hand, which waits for the board to be ready before
 * it taps or drags. Those waits watch the level's result as well, so a level that ends early stops
 * the solver instead of running into a timeout.
 */
#include "drive/solver.h"

#include <algorithm>

#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/scene/player_controller.h"
#include "drive/ui_search.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/hit_test.h"

namespace game {
namespace {

// Tried in this order. A new mode's solver has to be added here, and must return false in other
// modes, since the first true ends the search.
constexpr bool (*kSolvers[])(const SolverHand&) = {SolveBoard, SolvePins, SolveHexSort, SolveChainSort,
                                                   SolveArena};

/// Longer than any plate swings.
constexpr double kPatienceSeconds = 15;

// Asked inside the waits too, so a level that is unloaded halfway through a solution ends in this
// error.
LevelResult Result() {
    const LevelManager* level = LevelManager::Instance();
    if (!level) throw DriverError("no level is loaded");
    return level->Result();
}

} // namespace

// Ends in one of three ways: true when the condition holds and the level is undecided, false when
// there is a result, even if the condition holds too, and a throw after 15 seconds with neither.
bool SolverHand::WaitFor(const std::function<bool()>& condition, const std::string& what) const {
    if (!driver.WaitUntil([&] { return Result() != LevelResult::NotDecided || condition(); },
                          kPatienceSeconds)) {
        throw DriverError("waited in vain for " + what + "; " + DescribeScreen());
    }
    return Result() == LevelResult::NotDecided;
}

bool SolverHand::WaitToReach(const std::function<Vec2()>& pixel) const {
    const auto isWithinReach = [&] {
        // The topmost object at the pixel has to belong to the player controller. A popup or
        // another screen in front is hit instead, and the wait goes on.
        const Object* hit = HitTest(ScreenToCanvas(pixel()));
        return hit && hit->IsInside(PlayerController::Instance()->object);
    };
    // The screen is described here before the wait and again by WaitFor after it, so the error
    // shows both.
    return isWithinReach() || WaitFor(isWithinReach, "the board to be clear; " + DescribeScreen());
}

void SolverHand::Pause() const {
    // Running out of time is the normal end of a pause, so the return value is ignored. A result
    // cuts the pause short.
    if (pace) driver.WaitUntil([] { return Result() != LevelResult::NotDecided; }, pace());
}

void SolverHand::Tap(Vec3 worldPoint) const {
    // Asked anew each frame, since a stage's later level begins out of view and slides in.
    const auto pixel = [&] { return Vec2(Camera::Main()->WorldToScreen(worldPoint)); };
    if (!WaitToReach(pixel)) return;
    // Worked out again for the tap, since the point may have moved on the screen during the wait.
    driver.Tap(pixel());
    Pause();
}

void SolverHand::Drag(Vec2 from, Vec2 to) const {
    constexpr double kDragSeconds = 0.5;
    if (!WaitToReach([&] { return from; })) return;
    driver.Drag(from, to, kDragSeconds);
    Pause();
}

void SolverHand::Click(std::string_view button) const {
    // The qualifier is needed because the member Click hides the free function of that name.
    game::Click(driver, button);
}

LevelResult Solve(Driver& driver, const Pace& pauseAfterTap) {
    const auto isRunning = [] {
        const GameManager* game = GameManager::Instance();
        return game && game->CurrentLevelManager() && game->CurrentGameState() == GameState::IN_GAME;
    };
    if (!driver.WaitUntil(isRunning, kPatienceSeconds)) throw DriverError("no level is running");

    const SolverHand hand(driver, pauseAfterTap);
    if (std::ranges::none_of(kSolvers, [&](auto solver) { return solver(hand); })) {
        throw DriverError("this level's mode has no solver");
    }
    // The condition never holds, so this returns only once there is a result, and throws if none
    // comes in 15 seconds.
    hand.WaitFor([] { return false; }, "a result after the last tap");
    return Result();
}

} // namespace game
