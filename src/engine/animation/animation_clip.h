#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/tween/curve.h"

namespace engine {

class Object;

/// A named movement: curves of seconds against values, and events at given times. Transform tracks are
/// relative to the pose that the object has when the animator first moves it.
class AnimationClip {
public:
    enum class Channel { MoveX, MoveY, MoveZ, TurnX, TurnY, TurnZ, ScaleX, ScaleY, ScaleZ };

    AnimationClip(std::string name, float seconds) : name(std::move(name)), length(seconds) {}

    const std::string& Name() const { return name; }
    float Length() const { return length; }
    /// How fast it plays, times the animator's own speed: 2 plays it in half its length.
    float Speed() const { return speed; }
    AnimationClip& SetSpeed(float factor);
    /// A float parameter of the animator that multiplies the speed as well, such as an attack speed;
    /// empty for none. A parameter never set is 0 and holds the clip still.
    const std::string& SpeedParameter() const { return speedParameter; }
    AnimationClip& SetSpeedParameter(std::string parameter);

    AnimationClip& Looping();
    /// The clip that follows when this one has been played once.
    AnimationClip& Then(std::string nextClip);

    /// Offsets in the parent's units.
    AnimationClip& MoveX(Object& target, Curve keys) {
        return Track(target, Channel::MoveX, std::move(keys));
    }
    AnimationClip& MoveY(Object& target, Curve keys) {
        return Track(target, Channel::MoveY, std::move(keys));
    }
    /// Degrees about z.
    AnimationClip& Turn(Object& target, Curve keys) { return Track(target, Channel::TurnZ, std::move(keys)); }
    /// Factors.
    AnimationClip& Scale(Object& target, const Curve& keys);
    AnimationClip& ScaleX(Object& target, Curve keys) {
        return Track(target, Channel::ScaleX, std::move(keys));
    }
    AnimationClip& ScaleY(Object& target, Curve keys) {
        return Track(target, Channel::ScaleY, std::move(keys));
    }
    AnimationClip& Track(Object& target, Channel channel, Curve keys);

    /// Anything else, such as an alpha; `set` is called for as long as `owner` lives. Unlike a transform,
    /// the value stays as it is when another clip takes over.
    AnimationClip& Value(OwnerRef owner, Curve keys, std::function<void(float)> set);
    /// Runs in every pass that reaches this time: for swapping a picture or showing a part.
    AnimationClip& Call(float seconds, std::function<void()> action);
    /// Raises the animator's `onEvent` in every pass that reaches this time.
    AnimationClip& Emit(float seconds, std::string event);

private:
    friend class Animator;

    struct TransformTrack {
        Ref<Object> target;
        Channel channel;
        Curve keys;
    };
    struct ValueTrack {
        OwnerRef owner;
        Curve keys;
        std::function<void(float)> set;
    };
    struct Cue {
        float time; ///< s
        std::string event;
        std::function<void()> action;
    };

    AnimationClip& AddCue(Cue cue);

    std::string name;
    float length; ///< s
    float speed = 1;
    std::string speedParameter;
    bool loops = false;
    std::string next;
    std::vector<TransformTrack> transformTracks;
    std::vector<ValueTrack> valueTracks;
    std::vector<Cue> cues; ///< in order of time
};

} // namespace engine
