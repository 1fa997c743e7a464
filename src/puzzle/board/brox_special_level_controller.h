#pragma once

#include "puzzle/board/brox_controller.h"

namespace engine {
class Animator;
}

namespace game {

/// The board of a special level, behind whose plates a creature waits to be set free.
class BroxSpecialLevelController : public BroxController {
public:
    static constexpr const char* animIdle = "idle";
    static constexpr const char* animBegin = "begin";
    static constexpr const char* animEndgame = "endgame_win";

    void Init() override;
    void Win() override;

    void SetAnimStartSpecialLevel();
    void SetAnimEndSpecialLevel();
    void SetAnimIdleSpecialLevel();

    /// Set by the level.
    Ref<Animator> skeleton;
};

} // namespace game
