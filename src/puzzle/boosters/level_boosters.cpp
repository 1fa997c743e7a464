/*
 * Chooses the booster set: a LevelBoosters instance in the scene takes precedence over the game
 * mode.
 */
#include "puzzle/boosters/level_boosters.h"

#include "core/flow/game_manager.h"

namespace game {

BoosterSet LevelBoosters::Current() {
    if (Instance()) return Instance()->set;
    return GameManager::Instance()->GameMode() == GameMode::Daily ? BoosterSet::Daily : BoosterSet::Main;
}

} // namespace game
