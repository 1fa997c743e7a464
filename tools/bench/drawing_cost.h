#pragma once

#include <functional>

namespace bench {

/// What it costs a program to put frames on the screen.
struct DrawingCost {
    /// From the start of the program.
    double firstFrameMs = 0;
    /// The median, until GL has finished it.
    double frameMs = 0;
    double peakMemoryMiB = 0;
};

/// Calls `drawFrame` a few hundred times, with a current GL context.
DrawingCost MeasureDrawing(const std::function<void()>& drawFrame);

/// As one line of JSON on standard output.
void Print(const DrawingCost& cost, int drawCalls);

} // namespace bench
