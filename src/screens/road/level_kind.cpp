#include "screens/road/level_kind.h"

#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"

namespace game {

bool IsHardLevel(int level) {
    return level >= 1 && GameManager::Instance()->StageOf(level).typeLevel == TypeLevel::Hard;
}

bool IsSpecialLevel(int level) {
    return level >= 1 && level == PlayerDataManager::GetLevelSpecial();
}

bool IsShownAsSpecial(int level, bool isStartAnim) {
    // A won special level is shown where the animation starts, behind the level that the player is back at.
    if (isStartAnim && GameManager::Instance()->ModeLeft() == GameMode::Special)
        return level + 1 == StageData::DisplayStage();
    return IsSpecialLevel(level);
}

} // namespace game
