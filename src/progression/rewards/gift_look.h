#pragma once

#include <string>

#include "core/rewards/reward_records.h"
#include "engine/assets/sprite.h"

// How a gift is pictured and its amount written, everywhere in the game.
namespace game {

enum class GiftWording {
    /// "+2h", "3 day": the chests and the quests.
    Plain,
    /// "+2h0m", "+3d": the prize cells.
    Prize,
};

/// Empty for a kind that has no picture. A random skin has that of skin 0.
Sprite GiftIcon(const DataElementGift& gift);

/// Empty for a kind that has no amount to show.
std::string GiftText(const DataElementGift& gift, GiftWording wording = GiftWording::Plain);

} // namespace game
