#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// The state behind a Tween: its settings and its place in time. Internal to engine/tween.
class Playback : public Owner {
public:
    /// Hands it to the frame loop, which plays it and frees it.
    static Playback& Launch(std::unique_ptr<Playback> playback);
    /// The active ones that are no step of a sequence.
    static std::vector<Playback*> TopLevel();

    Playback(OwnerRef owner, double passLength) : owner(owner), target(owner), passLength(passLength) {}

    bool IsActive() const;
    bool IsFinished() const { return finished; }
    bool HasBegun() const { return begun; }
    /// With the delay and every pass; infinite for an endless one.
    double Duration();

    /// Goes to `time` seconds after its launch, with the callbacks on the way there.
    void Seek(double time);
    /// Shows its start values, if it has left them; no callback runs.
    void Rewind();
    /// Makes it read its start values afresh when it next plays.
    void Forget();
    void Kill() { Retire(); }

    OwnerRef owner;
    std::optional<OwnerRef> secondOwner;
    std::optional<Ref<Playback>> sequence; ///< of which this is a step
    OwnerRef target;
    const void* wobbledProperty = nullptr; ///< set for punches and shakes

    std::variant<Ease, Curve> ease = Ease::OutQuad;
    double delay = 0; ///< s
    int passes = 1;
    LoopMode loopMode = LoopMode::Restart;
    TimeMode timeMode = TimeMode::Scaled;
    bool relative = false;
    bool speedBased = false;
    bool keepAfterEnd = false;
    bool paused = false;
    std::function<void()> onStart, onUpdate, onLoop, onComplete;

protected:
    /// Reads the start values; returns the distance to the end values.
    virtual float Prepare() { return 0; }
    /// Shows `progress`, which is eased and so may lie outside 0..1.
    virtual void Show(float /*progress*/) {}
    virtual void ShowStart() { Show(0); }
    /// Called between two passes.
    virtual void BeginPass() {}

    /// True if a callback has killed or moved this since `revision` was read.
    bool WasInterrupted(int seen) const { return revision != seen || !IsActive(); }
    bool IsBackwardPass() const { return loopMode == LoopMode::BackAndForth && pass % 2 == 1; }

    double passLength; ///< s
    int pass = 0;
    int revision = 0;

private:
    static void AdvanceAll();
    void Begin();
    void ShowFraction(double fractionOfPass);

    std::optional<double> speed; ///< units a second, once a speed-based tween has been measured
    double elapsed = 0;          ///< s
    bool begun = false;
    bool atStart = true;
    bool finished = false;
};

/// What a tween does, once its start values are known.
struct Motion {
    std::function<void(float progress)> show;
    float distance = 0;
};

/// Makes a tween that calls `prepare` when it starts.
Playback& LaunchMotion(OwnerRef owner, float seconds, std::function<Motion(bool relative)> prepare);

} // namespace engine
