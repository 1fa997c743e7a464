#pragma once

#include <string>
#include <vector>

// Measurements on the programs as a player starts them.
namespace bench {

/// From starting the program to its first frame, without a display: the best of a few runs.
double FloorFirstFrameMs();
double GameFirstFrameMs();

/// What the game does while it is left alone.
struct Idling {
    std::string where;
    double framesPerSecond = 0;
    double percentOfCore = 0;
};

/// In a window on a virtual display: in the lobby, in an untouched level, paused and minimised.
std::vector<Idling> MeasureIdling();

} // namespace bench
