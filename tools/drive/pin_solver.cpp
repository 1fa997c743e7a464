// Playing a level of the pin-and-bar mode.

#include <algorithm>

#include "core/flow/level_manager.h"
#include "core/scene/layers.h"
#include "drive/solver.h"
#include "engine/physics/physics_2d.h"
#include "modes/pins/hole_2d_warning.h"
#include "modes/pins/pin_builder.h"
#include "modes/pins/touch_bolt_interactor.h"
#include "modes/world/world_api.h"
#include "puzzle/commands/command_stack.h"

namespace game {
namespace {

constexpr float kCalmSpeed = 0.3f;
/// Longer than a swing lingers at its turn.
constexpr int kCalmFrames = 15;

// True as soon as one body under any piece is faster than kCalmSpeed. A speed of exactly 0.3 still
// counts as calm, and so does a level with no pieces.
bool IsAnythingMoving(const WorldAPI& world) {
    return std::ranges::any_of(world.AllChains, [](const Object* piece) {
        return std::ranges::any_of(piece->GetAllInChildren<Body2D>(), [](const Body2D* body) {
            return glm::length(body->Velocity()) > kCalmSpeed;
        });
    });
}

} // namespace

bool SolvePins(const SolverHand& hand) {
    const auto* solution = FindFirst<PinSolution>();
    // No stored pin solution means another mode. This has to come before the lines below, which
    // use their objects without asking whether they exist.
    if (!solution) return false;
    const WorldAPI& world = *LevelManager::Instance()->worldAPI;
    const auto& input = *FindFirst<TouchBoltInteractor>();
    for (const PinLevel::Move& move : solution->moves) {
        const Object& from = *world.holes[move.from];
        const Object& to = *world.holes[move.to];
        // A pin can be lifted once the commands before it have finished and no lock lies over the
        // centre of its hole.
        const auto canLift = [&] {
            return CommandStack::Instance()->IsIdle() &&
                   !Physics2D::OverlapPoint(from.Position(), MaskOf(layers::kLock));
        };
        // A false wait means that the level has its result. The loop stops, but the function still
        // returns true, since the mode was this one.
        if (!hand.WaitFor(canLift, "the pin in hole " + from.name + " to come free")) break;
        hand.Tap(from.Position());

        // At any pace: where a piece falls depends on how it hangs when its last pin goes.
        int calmFrames = 0;
        // Counts calm checks in a row. One moving check after 14 calm ones sets the count back to
        // 0, and 15 more are needed. The target hole is looked at only after that, when the pieces
        // have settled.
        const auto canDrop = [&] {
            calmFrames = IsAnythingMoving(world) ? 0 : calmFrames + 1;
            return calmFrames >= kCalmFrames && Hole2DWarning::CheckHole(to.Position());
        };
        if (!hand.WaitFor(canDrop, "hole " + to.name + " to come free")) break;
        // Asked before the second tap, so that a failed lift is reported with the hole it came
        // from.
        if (!input.CurrentBolt()) throw DriverError("the pin in hole " + from.name + " was not lifted");
        hand.Tap(to.Position());
    }
    return true;
}

} // namespace game
