#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/assets/sprite.h"

namespace engine {
class Json;
}

// Every ten levels, four times in all, the lobby offers a special stage before the campaign's next.
namespace game {

/// How each special stage is presented: tables/special_levels.json.
struct DataShowSpecialLevel {
    std::vector<Sprite> ListSpriteLevel;
    /// What the player is asked to do.
    std::vector<std::string> noticeLevel;

    Sprite GetSpriteShow(int id) const { return ListSpriteLevel.at(id); }

    static DataShowSpecialLevel Read(const Json& table);
};

/// Which special stage is next, from 0.
int SpecialLevelIndex();

/// That stage has been won or skipped.
void AdvanceSpecialLevel();

} // namespace game
