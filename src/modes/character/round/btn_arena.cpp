#include "modes/character/round/btn_arena.h"

#include "core/config/constants.h"
#include "core/flow/game_manager.h"
#include "modes/character/round/arena_list.h"
#include "screens/lobby/play_actions.h"

namespace game {

BtnArena::BtnArena()
    : Placed("features/arena", "Arena"), lock(*this, Constants::LEVEL_UNLOCK_ARENA, "Arena") {}

void BtnArena::OnCreate() {
    onClick.Add(this, &BtnArena::OnClickBtnArena);
}

void BtnArena::OnClickBtnArena() {
    if (lock.Press()) StartNextArena();
}

void StartNextArena() {
    const int level = ArenaList::Get().LevelAfter(ArenaList::Won());
    LogInfo("<color=cyan>CONTENT: Load ARENA {}</color>", level);
    StartSideStage(Stage{{level}, TypeLevel::Normal}, GameMode::Arena);
}

} // namespace game
