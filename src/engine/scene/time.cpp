/*
 * Keeps the frame clock. Advance feeds one frame's length into the unscaled and the scaled clock
 * and adds the scaled part to a store, from which TakeFixedStep draws one physics step at a time
 * until too little is left.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace engine {
namespace {

// After a stall the game slows down rather than leaps.
constexpr float kLongestFrame = 1.0f / 3;

struct Clock {
    float delta = 0;
    double elapsed = 0;
};

Clock scaled;
Clock unscaled;
float timeScale = 1;
int freezes = 0;
double unsteppedSeconds = 0;
int64_t frame = 0;
int targetFrameRate = 60;

const Clock& ClockOf(TimeMode mode) {
    return mode == TimeMode::Scaled ? scaled : unscaled;
}

} // namespace

float Time::Delta(TimeMode mode) {
    return ClockOf(mode).delta;
}

double Time::Elapsed(TimeMode mode) {
    return ClockOf(mode).elapsed;
}

int64_t Time::Frame() {
    return frame;
}

float Time::Scale() {
    return freezes > 0 ? 0 : timeScale;
}

void Time::SetScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}

// The count stops at 0, so a surplus release does not cancel a later freeze.
void Time::SetFrozen(bool frozen) {
    // Counted, so that one that ends does not lift another.
    freezes = std::max(freezes + (frozen ? 1 : -1), 0);
}

int Time::TargetFrameRate() {
    return targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = std::max(framesPerSecond, 1);
}

float Time::FixedStepFraction() {
    // Below 1 only after TakeFixedStep has returned false.
    return static_cast<float>(unsteppedSeconds / kFixedStep);
}

void Time::Advance(float seconds) {
    ++frame;
    // At scale 1 a stall of two seconds counts as a third of a second: from an empty store, 16
    // steps of 0.02 with about 0.013 left over.
    unscaled.delta = std::clamp(seconds, 0.0f, kLongestFrame);
    unscaled.elapsed += unscaled.delta;
    scaled.delta = unscaled.delta * Scale();
    scaled.elapsed += scaled.delta;
    unsteppedSeconds += scaled.delta;
}

void Time::Restart() {
    scaled = {};
    unscaled = {};
    timeScale = 1;
    freezes = 0;
    unsteppedSeconds = 0;
    frame = 0;
    targetFrameRate = 60;
}

bool Time::TakeFixedStep() {
    if (unsteppedSeconds < kFixedStep) return false;
    unsteppedSeconds -= kFixedStep;
    return true;
}

} // namespace engine
