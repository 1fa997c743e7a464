#pragma once

#include <cstdint>

namespace engine {

/// Game time follows the time scale and so stops in a pause; unscaled time never stops.
enum class TimeMode { Scaled, Unscaled };

/// The frame clock. Everything is in seconds.
class Time {
public:
    /// Game time between two physics steps.
    static constexpr float kFixedStep = 0.02f;

    static float Delta(TimeMode mode = TimeMode::Scaled);
    static float UnscaledDelta() { return Delta(TimeMode::Unscaled); }
    /// Since the run began.
    static double Elapsed(TimeMode mode = TimeMode::Scaled);
    static double UnscaledElapsed() { return Elapsed(TimeMode::Unscaled); }
    static int64_t Frame();

    /// A new scale counts from the next frame.
    static float Scale();
    static void SetScale(float scale);
    /// While frozen the scale is 0 whatever is set; what was set last counts again afterwards.
    static void SetFrozen(bool frozen);

    /// Frames a second that the main loop aims for.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// How far game time has run past the last physics step, in steps (0..1).
    static float FixedStepFraction();

private:
    friend void RunFrame(float seconds);
    friend void StartFreshRun();
    /// As the process began: no time gone, scale 1, nothing frozen.
    static void Restart();
    static void Advance(float seconds);
    static bool TakeFixedStep();
};

/// A moment on one of the two clocks.
class Deadline {
public:
    Deadline() = default;
    Deadline(float secondsFromNow, TimeMode mode) : at(Time::Elapsed(mode) + secondsFromNow), mode(mode) {}

    /// Forgives rounding, so that 30 frames of 1/60 s are half a second.
    bool HasPassed() const { return Time::Elapsed(mode) >= at - 1e-5; }
    void Postpone(float seconds) { at += seconds; }

private:
    double at = 0;
    TimeMode mode = TimeMode::Unscaled;
};

} // namespace engine
