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
};

/// The tips of tables/tips.json in turn, round and round.
const Tip& NextTip();

} // namespace game
