/*
 * Carries out calls on tween handles by changing the Playback a handle refers to. Settings and
 * controls go through With, which skips the change when Get finds no active playback, and returns
 * the handle so that calls chain. The functions that take a target work on handles gathered from
 * the top-level playbacks.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/playback.h"

namespace engine {
namespace {

// Collects the handles before anything is done with them, so callers can kill or complete tweens
// without walking a list that may change under them. The early return keeps an empty target from
// matching playbacks that have none.
std::vector<Tween> TweensOf(OwnerRef target) {
    std::vector<Tween> found;
    if (!target) return found;
    for (Playback* playback : Playback::TopLevel()) {
        if (playback->target.Get() == target.Get()) found.emplace_back(*playback);
    }
    return found;
}

} // namespace

Tween::Tween(Playback& playback) : playback(playback) {}

// Null both when the playback is gone and when it still exists but is no longer active.
Playback* Tween::Get() const {
    return playback && playback->IsActive() ? playback.Get() : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    // The change runs before With returns, so the lambdas passed in can capture their arguments by
    // reference.
    if (Playback* state = Get()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](Playback& state) { state.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](Playback& state) { state.ease = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](Playback& state) { state.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    return With([&](Playback& state) {
        // Any negative count is endless and 0 becomes a single pass: -5 gives kForever, 0 gives 1,
        // 3 gives 3.
        state.passes = count < 0 ? kForever : std::max(1, count);
        state.loopMode = mode;
    });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([&](Playback& state) { state.timeMode = unscaled ? TimeMode::Unscaled : TimeMode::Scaled; });
}

Tween Tween::Relative() const {
    return With([](Playback& state) { state.relative = true; });
}

Tween Tween::SpeedBased() const {
    return With([](Playback& state) { state.speedBased = true; });
}

Tween Tween::KeepAfterEnd() const {
    return With([](Playback& state) { state.keepAfterEnd = true; });
}

Tween Tween::OwnedBy(OwnerRef owner) const {
    return With([&](Playback& state) { state.secondOwner = owner; });
}

Tween Tween::SetTarget(OwnerRef target) const {
    return With([&](Playback& state) { state.target = target; });
}

Tween Tween::OnStart(std::function<void()> action) const {
    return With([&](Playback& state) { state.onStart = std::move(action); });
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    return With([&](Playback& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnLoop(std::function<void()> action) const {
    return With([&](Playback& state) { state.onLoop = std::move(action); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return With([&](Playback& state) { state.onComplete = std::move(action); });
}

Tween Tween::Pause() const {
    return With([](Playback& state) { state.paused = true; });
}

Tween Tween::Play() const {
    return With([](Playback& state) { state.paused = false; });
}

// Rewind leaves the tween paused, so Play has to come second.
void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Rewind() const {
    Pause().With([](Playback& state) { state.Rewind(); });
}

void Tween::Complete() const {
    With([](Playback& state) {
        // An endless tween has no end to seek to, and one already at its end is left there.
        if (state.passes != kForever && !state.IsFinished()) state.Seek(state.Duration());
    });
}

void Tween::Kill() const {
    With([](Playback& state) { state.Kill(); });
}

bool Tween::IsActive() const {
    return Get() != nullptr;
}

bool Tween::IsPlaying() const {
    const Playback* state = Get();
    return state && !state->paused && !state->IsFinished();
}

float Tween::Duration() const {
    return IsActive() ? static_cast<float>(playback->Duration()) : 0;
}

Wait Tween::operator co_await() const {
    // Captures a copy of the handle, so the wait does not depend on the original. Activity is
    // checked first because a playback that is gone cannot be asked whether it is finished. The
    // second check ends the wait for a tween kept after its end, which stays active.
    return Until([tween = *this] { return !tween.IsActive() || tween.playback->IsFinished(); });
}

void KillTweens(OwnerRef target) {
    for (const Tween tween : TweensOf(target)) tween.Kill();
}

void CompleteTweens(OwnerRef target) {
    for (const Tween tween : TweensOf(target)) {
        tween.Complete();
        // Complete leaves endless tweens running and kept ones active; this ends both.
        tween.Kill();
    }
}

bool IsTweening(OwnerRef target) {
    // Paused tweens do not count, though KillTweens would still find them.
    return std::ranges::any_of(TweensOf(target), &Tween::IsPlaying);
}

int ActiveTweenCount() {
    return static_cast<int>(Playback::TopLevel().size());
}

} // namespace engine
