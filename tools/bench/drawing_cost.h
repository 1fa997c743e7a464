#pragma once

#include <functional>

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

} // namespace bench
