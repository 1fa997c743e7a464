#pragma once

#include "core/prelude.h"

namespace game {

/// The names are the keys of the saved stock and the currencies in analytics. The kinds before AddHole_Brox
/// belong to the physics modes, the Brox kinds to the main puzzle and the last two to the daily challenge.
NAMED_ENUM(Booster, RemovePin, AddHole, Hint, Undo, Replay, Revive, BreakOff, RemovePin_Gold, AddHole_Gold,
           Undo_Gold, Replay_Gold, Revive_Gold, BreakOff_Gold, AddHole_Brox, AddBlock_Brox, BreakOff_Brox,
           Daily_Swap, Daily_LightBulb);

} // namespace game
