#include "modes/character/round/btn_arena.h"

#include "core/config/constants.h"
#include "core/flow/game_manager.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/arena_warm_up.h"
#include "screens/lobby/play_actions.h"

namespace game {

BtnArena::BtnArena()
    : Placed("features/arena", "Arena"), lock(*this, Constants::LEVEL_UNLOCK_ARENA, "Arena") {}

void BtnArena::OnCreate() {
    onClick.Add(this, &BtnArena::OnClickBtnArena);
}

void BtnArena::OnEnable() {
    // In the lobby's idle frames rather than in the one that builds the arena; each time the lobby comes
    // back, so that an arena opened by the level just won is warmed as well. What is made already costs
    // nothing.
    if (!IsLocked()) ArenaWarmUp::Get().Prepare(ArenaList::Get().LevelAfter(ArenaList::Won()));
}

void BtnArena::OnClickBtnArena() {
    if (lock.Press()) StartNextArena();
}

void StartNextArena() {
    const int level = ArenaList::Get().LevelAfter(ArenaList::Won());
    // What is not yet made ahead is made first, a piece a frame, rather than all in the frame of the build.
    ArenaWarmUp::Get().StartWhenReady(level, [level] {
        LogInfo("<color=cyan>CONTENT: Load ARENA {}</color>", level);
        StartSideStage(Stage{{level}, TypeLevel::Normal}, GameMode::Arena);
    });
}

} // namespace game
