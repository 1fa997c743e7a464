#pragma once

#include <functional>

// What the floor and the game are both measured with.
namespace bench {

/// Milliseconds on the steady clock.
double WallMs();
/// Milliseconds of processor time that the calling thread has had.
double ThreadMs();
double ResidentMiB();

/// The median, in milliseconds, of a few hundred calls of `drawFrame`, each until GL has finished it.
double MeasureFrameMs(const std::function<void()>& drawFrame);

} // namespace bench
