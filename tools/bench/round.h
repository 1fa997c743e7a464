#pragma once

#include "engine/assets/json.h"

// Measurements of the character mode's rounds, each arena of tables/arenas.json entered from the lobby's
// arena button as a player enters it. Each runs the game in a child process.
namespace bench {

/// Every arena drawn while the player's thumb steers round it, its hunters hunting: the busiest arena's
/// `level`, `frameMs` and `drawCalls`, and of all the loads the slowest frame (`loadLevel`, `loadWallMs`,
/// `loadCpuMs`).
engine::Json DrawRounds();

/// Every arena played by the bot to its end, not drawn, once for each of a few `seeds`: the arena whose
/// median is lowest, its `level`, that median `timesRealTime` and the `slowest` and `fastest` of its rounds,
/// and how many rounds were `won` of how many were `played`.
engine::Json PlayRounds();

/// The first arena's round paused and left alone: `framesDrawn` in `seconds` once the pause has settled.
engine::Json PauseRound();

} // namespace bench
