#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "puzzle/boosters/booster.h"

// How a booster is presented to the player.
namespace game {

engine::Sprite BoosterIcon(Booster booster);
std::string BoosterName(Booster booster);
/// One sentence on what it does.
std::string BoosterDescription(Booster booster);

} // namespace game
