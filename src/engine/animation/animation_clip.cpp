/*
 * Fills a clip with settings, tracks and cues through calls that return the clip itself, so that
 * they can be chained. Nothing plays here: the calls only store what they are given. Tracks stay
 * in the order of adding, while cues are kept sorted by time.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine {

AnimationClip& AnimationClip::Looping() {
    loops = true;
    return *this;
}

AnimationClip& AnimationClip::SetSpeed(float factor) {
    speed = factor;
    return *this;
}

AnimationClip& AnimationClip::SetSpeedParameter(std::string parameter) {
    speedParameter = std::move(parameter);
    return *this;
}

AnimationClip& AnimationClip::Then(std::string nextClip) {
    next = std::move(nextClip);
    return *this;
}

AnimationClip& AnimationClip::Scale(Object& target, const Curve& keys) {
    // One curve makes three tracks, each with its own copy of the keys.
    return ScaleX(target, keys).ScaleY(target, keys).Track(target, Channel::ScaleZ, keys);
}

AnimationClip& AnimationClip::Track(Object& target, Channel channel, Curve keys) {
    transformTracks.push_back({target, channel, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Value(OwnerRef owner, Curve keys, std::function<void(float)> set) {
    valueTracks.push_back({owner, std::move(keys), std::move(set)});
    return *this;
}

AnimationClip& AnimationClip::Call(float seconds, std::function<void()> action) {
    return AddCue({.time = seconds, .action = std::move(action)});
}

AnimationClip& AnimationClip::Emit(float seconds, std::string event) {
    return AddCue({.time = seconds, .event = std::move(event)});
}

AnimationClip& AnimationClip::AddCue(Cue cue) {
    // Finds the first cue that is later than the new one, so cues at the same time keep their
    // order of adding: 0.5 a, 0.2 b and 0.5 c end up as b, a, c.
    const auto later = std::ranges::upper_bound(cues, cue.time, {}, &Cue::time);
    cues.insert(later, std::move(cue));
    return *this;
}

} // namespace engine
