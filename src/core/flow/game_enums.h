#pragma once

#include "core/prelude.h"

namespace game {

/// SHOW_ROLE and CHOOSE_ROLE have no state in the machine.
NAMED_ENUM(GameState, LOBBY, PRE_START_GAME, REVIVE, IN_GAME, END_GAME, SHOW_ROLE, CHOOSE_ROLE, MID_GAME);

/// The names are parts of saved keys and go to analytics. Challenge is the combo dash.
NAMED_ENUM(GameMode, Campain, Challenge, Daily, Special, Arena);

NAMED_ENUM(LevelResult, NotDecided, Win, Lose);

/// Why the last level was lost; held in the statistic Statistic::EndGame. SHUTTER_CLOSE: no screw could be
/// selected.
NAMED_ENUM(ReasonLose, TIMEOUT, QUIT, BOMB, SHUTTER_CLOSE, HOLE_FULL);

NAMED_ENUM(TypeLevel, Normal, Hard, Tutorial);

NAMED_ENUM(LevelType, Bonus, Tutorial, NormalLevel, ComboDash);

} // namespace game
