#pragma once

#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;
class Playback;

enum class LoopMode {
    Restart,
    BackAndForth,
    /// Each pass goes on from where the last one ended.
    Incremental,
};

inline constexpr int kForever = -1;

/// A handle to a change over time. It plays by itself, from the values it finds when it starts, also
/// while its object is inactive, and ends with its owner. Calls on an empty or ended handle do nothing.
///
///     TweenScale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).Unscaled().OnComplete([this] { Close(); });
///     co_await TweenMove(screw, hole, 0.25f); // in a routine: until it is completed or killed
class Tween {
public:
    Tween() = default;
    explicit Tween(Playback& playback);

    // Settings: give them before it starts, and before it is put into a sequence.

    /// The default is OutQuad; for sequences, jumps, punches and shakes it is Linear.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    /// Before the first pass only.
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or kForever.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Runs on through a pause. The steps of a sequence follow the sequence's clock.
    Tween Unscaled(bool unscaled = true) const;
    /// The end value is an offset from the start value.
    Tween Relative() const;
    /// The duration that was given is a speed, in units a second.
    Tween SpeedBased() const;
    /// Stays after it completes, so that it can be restarted.
    Tween KeepAfterEnd() const;
    /// Also ends with this owner: for callbacks that use something that may go before the tweened object.
    Tween OwnedBy(OwnerRef owner) const;
    /// What KillTweens finds it by; its owner unless set.
    Tween SetTarget(OwnerRef target) const;

    /// After the delay.
    Tween OnStart(std::function<void()> action) const;
    Tween OnUpdate(std::function<void()> action) const;
    /// At the end of every pass.
    Tween OnLoop(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;

    // Control. The steps of a sequence are controlled through the sequence.

    Tween Pause() const;
    Tween Play() const;
    /// Back to its start values, and playing.
    void Restart() const;
    /// Back to its start values, and paused.
    void Rewind() const;
    /// Jumps to the end and runs the callbacks on the way. An endless tween stays as it is.
    void Complete() const;
    /// Stops where it is, without its completion.
    void Kill() const;

    /// Neither ended nor killed.
    bool IsActive() const;
    /// Active, not paused and not at its end.
    bool IsPlaying() const;
    /// Seconds, with the delay and every pass.
    float Duration() const;

    Wait operator co_await() const;

protected:
    Playback* Get() const;

private:
    friend class Sequence;
    template <class Change>
    Tween With(Change change) const;

    Ref<Playback> playback;
};

/// Tweens, pauses and calls on one timeline. Give the steps first and the settings after them.
///
///     Sequence(this)
///         .Append(TweenScale(star, 1.4f, 0.1f))
///         .Join(TweenTurn(star, {0, 0, 90}, 0.1f))
///         .Wait(0.5f)
///         .Call([this] { Collect(); })
///         .Unscaled();
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(OwnerRef owner);

    /// After everything so far.
    Sequence Append(Tween step) const;
    /// Together with the step last appended.
    Sequence Join(Tween step) const;
    Sequence Insert(float atSeconds, Tween step) const;
    Sequence Wait(float seconds) const;
    Sequence Call(std::function<void()> action) const;
    Sequence CallAt(float atSeconds, std::function<void()> action) const;
};

// Any value.

Tween TweenValue(OwnerRef owner, float from, float to, float seconds, std::function<void(float)> set);
Tween TweenValue(OwnerRef owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set);
Tween TweenValue(OwnerRef owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
Tween TweenValue(OwnerRef owner, Color from, Color to, float seconds, std::function<void(Color)> set);
/// Through whole numbers.
Tween TweenCount(OwnerRef owner, int from, int to, float seconds, std::function<void(int)> set);

/// As TweenValue, from whatever `get` gives when the tween starts.
Tween TweenProperty(OwnerRef owner, std::function<float()> get, float to, float seconds,
                    std::function<void(float)> set);
Tween TweenProperty(OwnerRef owner, std::function<Vec2()> get, Vec2 to, float seconds,
                    std::function<void(Vec2)> set);
Tween TweenProperty(OwnerRef owner, std::function<Vec3()> get, Vec3 to, float seconds,
                    std::function<void(Vec3)> set);
Tween TweenProperty(OwnerRef owner, std::function<Color()> get, Color to, float seconds,
                    std::function<void(Color)> set);

// An object's transform, in world space unless "Local". The object is the owner.

Tween TweenMove(Object& object, Vec3 to, float seconds);
Tween TweenMoveX(Object& object, float to, float seconds);
Tween TweenMoveY(Object& object, float to, float seconds);
Tween TweenMoveZ(Object& object, float to, float seconds);
Tween TweenLocalMove(Object& object, Vec3 to, float seconds);
Tween TweenLocalMoveX(Object& object, float to, float seconds);
Tween TweenLocalMoveY(Object& object, float to, float seconds);
Tween TweenLocalMoveZ(Object& object, float to, float seconds);

Tween TweenScale(Object& object, Vec3 to, float seconds);
Tween TweenScale(Object& object, float to, float seconds);
Tween TweenScaleX(Object& object, float to, float seconds);
Tween TweenScaleY(Object& object, float to, float seconds);

/// To these Euler angles, the short way round.
Tween TweenRotate(Object& object, Vec3 degrees, float seconds);
Tween TweenLocalRotate(Object& object, Vec3 degrees, float seconds);
/// By these angles about the object's own axes, whole turns included.
Tween TweenTurn(Object& object, Vec3 degrees, float seconds);

/// In `jumps` arcs that rise `height` above the straight line.
Tween TweenJump(Object& object, Vec3 to, float height, int jumps, float seconds);
Tween TweenLocalJump(Object& object, Vec3 to, float height, int jumps, float seconds);
/// From where it is through each point, in straight lines at an even pace.
Tween TweenPath(Object& object, std::vector<Vec3> points, float seconds);

// Punches and shakes end where they began; a new one first completes the last on the same property.
// `vibrato` is swings a second.

/// Out by `punch` and back in dying swings; `elasticity` (0..1) is how far they pass the rest value.
Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Object& object, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
/// To and fro, fading out; each swing strays up to `randomness` degrees from straight back.
Tween ShakeScale(Object& object, float seconds, float strength, int vibrato = 10, float randomness = 90);
Tween ShakePosition(Object& object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(Object& object, float seconds, Vec3 degrees, int vibrato = 10, float randomness = 90);

// By target. These do not reach into sequences: kill a sequence by its own handle or owner.

void KillTweens(OwnerRef target);
/// Completes them, then kills what is left.
void CompleteTweens(OwnerRef target);
bool IsTweening(OwnerRef target);

/// How many tweens and sequences are active, not counting steps.
int ActiveTweenCount();

} // namespace engine
