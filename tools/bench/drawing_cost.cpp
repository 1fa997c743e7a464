#include "drawing_cost.h"

#include <GLES3/gl3.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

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
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

double MeasureFrameMs(const std::function<void()>& drawFrame, double* threadMs) {
    std::vector<double> times(300);
    std::vector<double> processor(times.size());
    for (size_t i = 0; i < times.size(); ++i) {
        const double start = WallMs();
        const double startThread = ThreadMs();
        drawFrame();
        glFinish();
        times[i] = WallMs() - start;
        processor[i] = ThreadMs() - startThread;
    }
    std::ranges::sort(times);
    std::ranges::sort(processor);
    if (threadMs) *threadMs = processor[processor.size() / 2];
    return times[times.size() / 2];
}

} // namespace bench
