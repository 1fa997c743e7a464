#pragma once

#include <string>

// One run of the game, from opening its data folder to closing it. The windowed game and the driver both
// go through these, and differ only in where time and input come from.
namespace game {

/// False, with the reason logged, when the game must not run on this folder.
bool OpenDataFolder(const std::string& folder);

/// Reads the saved files and asks for the start scene, which is there from the next frame.
void Boot();

/// Runs one frame on the input fed since the last, then saves what it changed as one transaction. An
/// exception leaves the saved state at the end of the frame before.
void AdvanceFrame(float seconds);

/// What closing the window does.
void EndRun();

} // namespace game
