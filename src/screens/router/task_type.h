#pragma once

namespace game {

/// The lobby's tabs.
enum class TaskType { ShopIAP, Lobby, DailyChallenge, ShopSkin, Ranking };

} // namespace game
