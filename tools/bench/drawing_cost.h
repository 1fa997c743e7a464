#pragma once

#include <functional>
#include <utility>

// What the floor and the game are both measured with.
namespace bench {

/// Milliseconds on the steady clock.
double WallMs();
/// Milliseconds of processor time that the calling thread has had.
double ThreadMs();
double ResidentMiB();

/// The median, in milliseconds, of a few hundred calls of `drawFrame`, each until GL has finished it; and,
/// if asked, the median of the calling thread's processor time in them, which a busy machine moves less.
double MeasureFrameMs(const std::function<void()>& drawFrame, double* threadMs = nullptr);
/// The medians of a frame's wall time and of the processor time of all the process's threads in it (the
/// renderer's among them), in milliseconds.
struct FrameCost {
    double wallMs = 0;
    double processMs = 0;
};
/// Those of two ways of drawing a frame, taken in turns so that the machine's load weighs on both alike.
std::pair<FrameCost, FrameCost> MeasureInTurns(const std::function<void()>& drawOne,
                                               const std::function<void()>& drawOther);

} // namespace bench
