/*
 * Plays tweens on a common timeline. A step is launched like any other tween, but once Insert sets
 * its `sequence` the frame loop passes it over and the Timeline seeks it to its own time less the
 * step's start. The Sequence methods are thin handles on that Timeline; if it is gone they kill
 * the step, which would otherwise play by itself.
 */
#include <algorithm>

#include "engine/tween/playback.h"

namespace engine {
namespace {

/// Plays its steps, each from its own start time.
class Timeline final : public Playback {
public:
    explicit Timeline(OwnerRef owner) : Playback(owner, 0) { ease = Ease::Linear; }

    double LastAppended() const { return lastAppended; }

    // A pause moves the end but not the place where Join puts a step: after a 1 s step and a wait
    // of 0.5, Join starts at 1 and Append at 1.5.
    void Append(Playback* step, double pause) {
        lastAppended = passLength;
        passLength += pause;
        Insert(lastAppended, step);
    }

    void Insert(double start, Playback* step) {
        if (!step) return;
        if (step->passes == kForever) step->passes = 1; // the timeline needs an end
        step->sequence = Ref<Playback>(this);
        // Steps with equal starts keep the order in which they were added.
        const auto later = std::ranges::upper_bound(steps, start, {}, &Step::start);
        steps.insert(later, {start, start + step->Duration(), step});
        passLength = std::max(passLength, start + step->Duration());
    }

private:
    struct Step {
        double start; ///< s
        double end;   ///< s
        Ref<Playback> playback;

        // Null for a step that was killed or lost its owner; it is passed over, though its time
        // stays allotted.
        Playback* Active() const { return playback && playback->IsActive() ? playback.Get() : nullptr; }
    };

    void Show(float progress) override {
        const double time = progress * passLength;
        const bool forward = time >= std::exchange(shown, time) && !IsBackwardPass();
        const int seen = revision;
        for (size_t i = 0; i < steps.size() && !WasInterrupted(seen); ++i) {
            // A copy, as a callback may add steps and so move the vector's contents.
            const Step step = steps[forward ? i : steps.size() - 1 - i];
            Playback* playback = step.Active();
            if (playback && (forward ? !playback->IsFinished() : time < step.end)) {
                // A step that lies ahead gets a negative time, which Seek treats as a delay: at
                // 1.5 s, a step that starts at 2 gets -0.5 and rests at its start.
                playback->Seek(time - step.start);
            }
        }
    }

    // Last to first, so that of two steps on one value the first one's start value stands.
    void ShowStart() override {
        shown = 0;
        for (size_t i = steps.size(); i-- > 0;) {
            if (Playback* playback = steps[i].Active()) playback->Rewind();
        }
    }

    float Prepare() override {
        ForgetSteps();
        return 0;
    }

    void BeginPass() override {
        if (loopMode == LoopMode::Incremental) {
            // Each step reads its start values afresh, and so goes on from where the last pass
            // left them.
            ForgetSteps();
        } else if (!IsBackwardPass()) {
            ShowStart();
        }
    }

    void ForgetSteps() {
        shown = 0;
        for (const Step& step : steps) {
            if (Playback* playback = step.Active()) playback->Forget();
        }
    }

    std::vector<Step> steps; ///< in order of start
    double lastAppended = 0; ///< s
    double shown = 0;        ///< s
};

Timeline* AsTimeline(Playback* playback) {
    // The cast is unchecked, so the playback has to be a Timeline, or null, which stays null.
    return static_cast<Timeline*>(playback);
}

/// A step that takes no time.
Tween MakeCall(std::function<void()> action) {
    // With no length, it finishes at the first Seek that reaches its start, and that runs the
    // action. Being finished keeps the action from running again until a rewind.
    return Tween(Playback::Launch(std::make_unique<Playback>(WholeRun(), 0))).OnComplete(std::move(action));
}

} // namespace

Sequence::Sequence(OwnerRef owner) : Tween(Playback::Launch(std::make_unique<Timeline>(owner))) {}

Sequence Sequence::Append(Tween step) const {
    if (Timeline* timeline = AsTimeline(Get())) {
        timeline->Append(step.Get(), 0);
    } else {
        step.Kill();
    }
    return *this;
}

Sequence Sequence::Join(Tween step) const {
    if (Timeline* timeline = AsTimeline(Get())) {
        timeline->Insert(timeline->LastAppended(), step.Get());
    } else {
        step.Kill();
    }
    return *this;
}

Sequence Sequence::Insert(float atSeconds, Tween step) const {
    if (Timeline* timeline = AsTimeline(Get())) {
        timeline->Insert(atSeconds, step.Get());
    } else {
        step.Kill();
    }
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    if (Timeline* timeline = AsTimeline(Get())) timeline->Append(nullptr, std::max(0.0f, seconds));
    return *this;
}

Sequence Sequence::Call(std::function<void()> action) const {
    return Append(MakeCall(std::move(action)));
}

Sequence Sequence::CallAt(float atSeconds, std::function<void()> action) const {
    return Insert(atSeconds, MakeCall(std::move(action)));
}

} // namespace engine
