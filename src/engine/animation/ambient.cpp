/*
 * Keeps the time of the last input and, once ten seconds have passed without any, pauses looping
 * tweens between passes and brings other motion to a stop. WatchInput runs in the input phase,
 * renews the time and plays the paused tweens again. The watch starts by itself with the first
 * question or loop.
 */
#include "engine/animation/ambient.h"

#include "engine/scene/frame.h"
#include "engine/tween/tween.h"
#include "platform/input.h"

namespace engine {
namespace {

constexpr double kSecondsToSlow = 1;

double lastInputAt = 0; // unscaled s
/// Whether `lastInputAt` holds a time of this run: the watch begins with the first question.
bool isWatching = false;
Vec2 lastPointer{0};
std::vector<Tween> restingTweens;

void WatchInput() {
    const platform::InputState& input = platform::Input();
    const Vec2 pointer(input.pointer.x, input.pointer.y);
    const bool moved = std::exchange(lastPointer, pointer) != pointer;
    const bool typed = input.keys != 0 || input.keysHeld != 0 || !input.typedText.empty();
    const bool touched = input.held || input.released || !input.touches.empty();
    if (!moved && !typed && !touched && input.wheel == 0) return;
    lastInputAt = Time::UnscaledElapsed();
    // The list is emptied before any tween plays, so a tween that pauses again meanwhile goes into
    // a fresh list.
    for (const Tween tween : std::exchange(restingTweens, {})) tween.Play();
}

double SecondsUntilRest() {
    // A static initialiser runs once, so the system is not added again after Restart.
    [[maybe_unused]] static const bool added = (AddSystem(Phase::Input, WatchInput), true);
    if (!std::exchange(isWatching, true)) lastInputAt = Time::UnscaledElapsed();
    return lastInputAt + Ambient::kSecondsAwake - Time::UnscaledElapsed();
}

Tween Repeat(Tween tween, LoopMode mode) {
    SecondsUntilRest(); // starts the watch
    return tween.SetLoops(kForever, mode).OnLoop([tween, mode, passes = std::make_shared<int>()] {
        // A swing is back at its start after passes 2, 4 and so on, so it pauses only there; a
        // restarting loop may pause after any pass.
        const bool isAtStart = ++*passes % 2 == 0 || mode != LoopMode::BackAndForth;
        if (isAtStart && Ambient::IsResting()) restingTweens.push_back(tween.Pause());
    });
}

} // namespace

void Ambient::Restart() {
    isWatching = false;
    lastPointer = Vec2(0);
    restingTweens.clear();
}

bool Ambient::IsResting() {
    return SecondsUntilRest() <= 0;
}

float Ambient::Delta(TimeMode mode) {
    // With the last input 9.5 s ago, 0.5 s are left and motion runs at half speed. The clamp gives
    // full speed before the last second and 0 once the time is up.
    return Time::Delta(mode) * Clamp01(static_cast<float>(SecondsUntilRest() / kSecondsToSlow));
}

Tween Ambient::Loop(Tween tween) {
    return Repeat(tween, LoopMode::Restart);
}

Tween Ambient::Swing(Tween tween) {
    return Repeat(tween, LoopMode::BackAndForth);
}

} // namespace engine
