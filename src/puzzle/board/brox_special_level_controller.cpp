/*
 * Plays the ordinary board and adds the creature's animations, starting the idle one after the
 * base Init and the winning one after the base Win.
 */
#include "puzzle/board/brox_special_level_controller.h"

#include "engine/animation/animator.h"

namespace game {

void BroxSpecialLevelController::Init() {
    BroxController::Init();
    // The level must have set the skeleton before Init runs.
    SetAnimIdleSpecialLevel();
}

void BroxSpecialLevelController::Win() {
    BroxController::Win();
    SetAnimEndSpecialLevel();
}

void BroxSpecialLevelController::SetAnimStartSpecialLevel() {
    skeleton->Play(animBegin, false);
}

void BroxSpecialLevelController::SetAnimEndSpecialLevel() {
    skeleton->Play(animEndgame, true);
}

void BroxSpecialLevelController::SetAnimIdleSpecialLevel() {
    skeleton->Play(animIdle, true);
}

} // namespace game
