#include "drawing_cost.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 300;
const Clock::time_point kProgramStart = Clock::now();

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

DrawingCost MeasureDrawing(const std::function<void()>& drawFrame) {
    DrawingCost cost;
    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        drawFrame();
        glFinish();
        times.push_back(MillisecondsSince(start));
        if (frame == 0) cost.firstFrameMs = MillisecondsSince(kProgramStart);
    }
    std::ranges::sort(times);
    cost.frameMs = times[kFrames / 2];

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    cost.peakMemoryMiB = usage.ru_maxrss / 1024.0;
    return cost;
}

void Print(const DrawingCost& cost, int drawCalls) {
    fmt::print("{{\"firstFrameMs\":{:.0f},\"frameMs\":{:.2f},\"peakMemoryMiB\":{:.0f},\"drawCalls\":{}}}\n",
               cost.firstFrameMs, cost.frameMs, cost.peakMemoryMiB, drawCalls);
}

} // namespace bench
