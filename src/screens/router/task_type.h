#pragma once

#include "core/prelude.h"

namespace game {

/// The lobby's tabs.
NAMED_ENUM(TaskType, ShopIAP, Lobby, DailyChallenge, ShopSkin, Ranking);

} // namespace game
