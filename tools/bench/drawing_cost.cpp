/*
 * Times frames by running a callback and then waiting for GL, and reports medians, so that a few
 * slow frames do not shift the result. Both public measurements go through TimeFrame; they differ
 * in the processor clock they report, the calling thread's or the whole process's.
 */
#include "drawing_cost.h"

#include <GLES3/gl3.h>
#include <time.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/memory.h"

namespace bench {
namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

double WallMs() {
    return Milliseconds(CLOCK_MONOTONIC);
}

double ThreadMs() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ResidentMiB() {
    return static_cast<double>(platform::ResidentBytes()) / (1 << 20);
}

namespace {

/// Of each frame, until GL has finished it: the wall time and the calling thread's processor time.
std::pair<double, double> TimeFrame(const std::function<void()>& drawFrame) {
    const double start = WallMs();
    const double startThread = ThreadMs();
    drawFrame();
    // GL calls may return before their work is done; without this wait the clock would stop too
    // early.
    glFinish();
    return {WallMs() - start, ThreadMs() - startThread};
}

// Sorts the caller's vector in place and needs at least one value. Of 300 values it takes the one
// at index 150, the upper of the middle two.
double Median(std::vector<double>& times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

constexpr size_t kFrames = 300;

} // namespace

double MeasureFrameMs(const std::function<void()>& drawFrame, double* threadMs) {
    std::vector<double> times(kFrames);
    std::vector<double> processor(times.size());
    for (size_t i = 0; i < times.size(); ++i) std::tie(times[i], processor[i]) = TimeFrame(drawFrame);
    if (threadMs) *threadMs = Median(processor);
    return Median(times);
}

std::pair<FrameCost, FrameCost> MeasureInTurns(const std::function<void()>& drawOne,
                                               const std::function<void()>& drawOther) {
    std::vector<double> times[2], processor[2];
    for (size_t i = 0; i < kFrames; ++i) {
        for (const int way : {0, 1}) {
            // Read outside TimeFrame, so that the span takes in the drawing and the wait for GL,
            // on whichever thread of the process the work is done.
            const double start = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
            times[way].push_back(TimeFrame(way == 0 ? drawOne : drawOther).first);
            processor[way].push_back(Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - start);
        }
    }
    return {{Median(times[0]), Median(processor[0])}, {Median(times[1]), Median(processor[1])}};
}

} // namespace bench
