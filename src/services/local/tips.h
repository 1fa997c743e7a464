#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/assets/sprite.h"

namespace game {

/// Advice on playing, which the local ads show in place of advertising.
struct Tip {
    Sprite picture;
    std::string title;
    std::string text;
    /// Advice on the arena's rounds ("mode": "arena" in the table) rather than on the screw puzzle.
    bool forArena = false;
};

/// The tips of tables/tips.json for the game being played, the arena's or the puzzle's, in turn, round and
/// round.
const Tip& NextTip();
/// Whether the game being played now is the arena's: its tips are the ones that `NextTip` gives.
bool IsArenaPlayed();

} // namespace game
