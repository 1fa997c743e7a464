#pragma once

#include "engine/assets/json.h"
#include "gallery/gallery.h"

// Measurements on the game under the driver. Each runs the game in a child process.
namespace bench {

/// A player at this level has every feature in the lobby.
constexpr int kFullLobbyLevel = 36;

/// `level`, and `timesRealTime` while its solution is played without drawing.
engine::Json PlayLargestLevel();

/// `frameMs` and `drawCalls`.
engine::Json DrawLargestLevel();
engine::Json DrawFullLobby();
/// The town with the most plots while a finger pans it.
engine::Json DrawLargestTown();

/// The slowest frame of entering each town and coming back: `wallMs`, `cpuMs`.
engine::Json EnterTowns();
/// `residentMiB` in the lobby after every town, all of them drawn.
engine::Json VisitTowns();

/// `residentMiB` in the lobby after so many stages, all of them drawn.
engine::Json DrawStages(int count);

/// The slowest frame of a level load during so many stages: its `wallMs` and `cpuMs`.
engine::Json LoadStages(int count);

/// The character mode's test arena with ten figures walking: `frameMs` and `drawCalls` of a drawn frame,
/// and the slowest frame of loading it (`loadWallMs`, `loadCpuMs`).
engine::Json DrawArena();

/// The slowest frame of opening it (`wallMs`, `cpuMs`), and whether it `rests` when it is left alone.
engine::Json OpenScreen(const game::GalleryEntry::Definition& entry);

} // namespace bench
