/*
 * Advances the running tweens and turns elapsed time into what each one shows. `playbacks` owns
 * them: Launch adds to it, AdvanceAll moves the top-level ones through Seek each frame, and a
 * sequence seeks its own steps. Seek works out the pass and the fraction, reads the start values
 * on first use and runs the callbacks. A callback may kill or move the very playback that calls
 * it, so `revision` is checked before Seek goes on.
 */
#include "engine/tween/playback.h"

#include <algorithm>
#include <limits>

#include "engine/scene/frame.h"

namespace engine {
namespace {

/// Forgives rounding, so that 30 frames of 1/60 s are half a second.
constexpr double kTolerance = 1e-5;

// Held by pointer, so the references that Launch hands out survive the vector's growth; they end
// when AdvanceAll erases an inactive playback.
std::vector<std::unique_ptr<Playback>> playbacks;

/// By value: the callback may replace itself.
void Notify(std::function<void()> callback) {
    if (callback) callback();
}

class MotionPlayback final : public Playback {
public:
    MotionPlayback(OwnerRef owner, float seconds, std::function<Motion(bool)> prepare)
        : Playback(owner, std::max(0.0f, seconds)), prepare(std::move(prepare)) {}

private:
    float Prepare() override {
        motion = prepare(relative);
        return motion.distance;
    }
    void Show(float progress) override {
        // Each incremental pass builds on the one before: an eased progress of 0.5 in the third
        // pass shows 2.5.
        motion.show(loopMode == LoopMode::Incremental ? pass + progress : progress);
    }

    std::function<Motion(bool)> prepare;
    Motion motion;
};

} // namespace

Playback& LaunchMotion(OwnerRef owner, float seconds, std::function<Motion(bool relative)> prepare) {
    return Playback::Launch(std::make_unique<MotionPlayback>(owner, seconds, std::move(prepare)));
}

Playback& Playback::Launch(std::unique_ptr<Playback> playback) {
    [[maybe_unused]] static const bool added = (AddSystem(Phase::Tweens, AdvanceAll), true);
    return *playbacks.emplace_back(std::move(playback));
}

std::vector<Playback*> Playback::TopLevel() {
    std::vector<Playback*> found;
    for (const auto& playback : playbacks) {
        if (!playback->sequence && playback->IsActive()) found.push_back(playback.get());
    }
    return found;
}

void Playback::AdvanceAll() {
    // Those launched along the way begin in the next frame.
    for (size_t i = 0, count = playbacks.size(); i < count; ++i) {
        Playback& playback = *playbacks[i];
        if (playback.sequence || playback.paused || playback.finished || !playback.IsActive()) continue;
        const float delta = Time::Delta(playback.timeMode);
        if (delta > 0) playback.Seek(playback.elapsed + delta);
    }
    std::erase_if(playbacks, [](const auto& playback) { return !playback->IsActive(); });
}

bool Playback::IsActive() const {
    return IsAlive() && owner && (!secondOwner || *secondOwner) &&
           (!sequence || (*sequence && (*sequence)->IsActive()));
}

double Playback::Duration() {
    if (passes == kForever) return std::numeric_limits<double>::infinity();
    if (speedBased && !speed) {
        // Until it is measured, a speed-based tween keeps its speed in `passLength`: 200 units a
        // second over a distance of 500 turns it into 2.5 s.
        speed = passLength;
        passLength = *speed > 0 ? Prepare() / *speed : 0;
    }
    return delay + passLength * passes;
}

void Playback::Begin() {
    begun = true;
    const float distance = Prepare();
    // A sequence has already allotted its step the time that was measured when it was added.
    if (speedBased && !(sequence && speed)) {
        if (!speed) speed = passLength;
        passLength = *speed > 0 ? distance / *speed : 0;
    }
}

void Playback::Seek(double time) {
    elapsed = time;
    const double played = time - delay;
    if (played < -kTolerance) {
        Rewind();
        // Rewind has just cleared this; without it the delay would start over each frame.
        elapsed = time;
        return;
    }

    const int seen = ++revision;
    if (std::exchange(atStart, false)) {
        // Runs before Begin, so a value that onStart sets can still be read as a start value.
        Notify(onStart);
        if (WasInterrupted(seen)) return;
    }
    if (!begun) Begin();

    const bool ends = passes != kForever && played >= passLength * passes - kTolerance;
    const int lastPass = ends ? passes - 1 : (passLength > 0 ? static_cast<int>(played / passLength) : 0);
    // A long frame may cross several passes: each is shown at its end and reported before the next
    // begins. `pass` goes up before BeginPass, which may ask whether the new pass runs backward.
    while (pass < lastPass) {
        ShowFraction(1);
        if (WasInterrupted(seen)) return;
        Notify(onLoop);
        if (WasInterrupted(seen)) return;
        ++pass;
        BeginPass();
    }
    pass = lastPass;

    ShowFraction(ends || passLength == 0 ? 1 : std::max(0.0, played / passLength - pass));
    if (WasInterrupted(seen)) return;
    Notify(onUpdate);
    if (WasInterrupted(seen)) return;

    const bool wasFinished = std::exchange(finished, ends);
    if (!ends || wasFinished) return;
    Notify(onLoop);
    if (WasInterrupted(seen)) return;
    Notify(onComplete);
    // A sequence's step stays alive, since the sequence may rewind it and play it again.
    if (!WasInterrupted(seen) && !keepAfterEnd && !sequence) Kill();
}

void Playback::ShowFraction(double fractionOfPass) {
    // Turned around before easing, so the way back retraces the way out.
    const auto time = static_cast<float>(IsBackwardPass() ? 1 - fractionOfPass : fractionOfPass);
    const Curve* curve = std::get_if<Curve>(&ease);
    Show(curve ? curve->Evaluate(time * curve->Length()) : Evaluate(std::get<Ease>(ease), time));
}

void Playback::Rewind() {
    ++revision;
    elapsed = 0;
    pass = 0;
    finished = false;
    // Before Begin no start values have been read, so there is nothing to show.
    if (!std::exchange(atStart, true) && begun) ShowStart();
}

void Playback::Forget() {
    // Cleared first, so that Rewind leaves what is on show as it is.
    begun = false;
    Rewind();
}

} // namespace engine
