/*
 * Moves the parts of figures by clips, for all animators together. AdvanceAll lets each active
 * animator take at most one transition, then moves its clip on, then its cross-fade. Poses are
 * written relative to a rest pose that is noted when a clip first touches a part. Cues and
 * listeners may start another clip or end the animator, so Stop raises playCount, and Advance and
 * RunCues compare it after calling out, before they use the clip again.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/ambient.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "platform/log.h"

namespace engine {
namespace {

using Channel = AnimationClip::Channel;

/// Forgives rounding, so that 30 frames of 1/60 s are half a second.
constexpr double kTolerance = 1e-5;

std::vector<Ref<Animator>> animators;

float RestValue(Channel channel) {
    return channel >= Channel::ScaleX ? 1 : 0;
}

} // namespace

Animator::Animator(TimeMode timeMode) : timeMode(timeMode) {
    [[maybe_unused]] static const bool added = (AddSystem(Phase::Animation, AdvanceAll), true);
    animators.emplace_back(this);
}

AnimationClip& Animator::AddClip(std::string name, float seconds) {
    return clips.emplace_back(std::move(name), seconds);
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

void Animator::AddTransition(Transition transition) {
    transitions.push_back(std::move(transition));
}

void Animator::Play(std::string_view clipName) {
    const AnimationClip* found = FindClip(clipName);
    Play(clipName, found && found->loops);
}

void Animator::Play(std::string_view clipName, bool loop) {
    const AnimationClip* found = FindClip(clipName);
    if (!found) return platform::LogError("{} has no animation '{}'", object.Path(), clipName);
    // The old clip's channels go back to rest first, since the new clip may not touch them and
    // they would stay displaced.
    Stop();
    clip = found;
    looping = loop;
    ShowPose();
    onClipStarted.Raise(*found);
}

void Animator::CrossFade(std::string_view clipName, float seconds) {
    // Noted before Play, which overwrites the pose. Only parts that a clip has already moved are
    // in bones, so one that the new clip is the first to move takes its pose at once.
    std::vector<BlendStart> start;
    for (const Bone& bone : bones) {
        if (bone.target) {
            const Object& part = *bone.target;
            start.push_back({bone.target, part.LocalPosition(), part.LocalRotation(), part.LocalScale()});
        }
    }
    Play(clipName);
    const int play = playCount;
    if (!clip || seconds <= 0) return;
    blendStart = std::move(start);
    blendSeconds = blendLeft = seconds;
    Blend(0);
    if (!IsStillOn(play)) blendStart.clear();
}

void Animator::Stop() {
    blendStart.clear();
    if (clip) {
        for (const auto& track : clip->transformTracks) Apply(track, RestValue(track.channel));
    }
    clip = nullptr;
    time = 0;
    nextCue = 0;
    ended = false;
    ++playCount;
}

void Animator::AddSkin(std::string name, std::function<void()> apply) {
    skins[std::move(name)] = std::move(apply);
}

bool Animator::SetSkin(const std::string& name) {
    if (!skins.contains(name)) return false;
    skin = name;
    skins.at(name)();
    return true;
}

bool Animator::Condition::HoldsFor(const Animator& animator) const {
    const double value = animator.Parameter(parameter);
    switch (test) {
        case Test::Above:
            return value > threshold;
        case Test::Below:
            return value < threshold;
        case Test::Equals:
            return value == threshold;
        case Test::NotEquals:
            return value != threshold;
        case Test::IsTrue:
            return value != 0;
        case Test::IsFalse:
            return value == 0;
    }
    return false;
}

double Animator::Parameter(const std::string& name) const {
    const auto found = parameters.find(name);
    return found != parameters.end() ? found->second : 0;
}

void Animator::AdvanceAll() {
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    // Walked by index up to a fixed count, since listeners may create animators, which can
    // reallocate the vector; those have their first turn in the next run.
    for (size_t i = 0, count = animators.size(); i < count; ++i) {
        Animator* animator = animators[i];
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        animator->TakeTransition();
        const float delta = (animator->looping && animator->restsWithAmbient ? Ambient::Delta : Time::Delta)(
            animator->timeMode);
        const float seconds = delta * animator->ClipSpeed();
        if (animator->IsAlive() && animator->IsPlaying() && seconds > 0) animator->Advance(seconds);
        // A cross-fade ends, even at rest, so that a figure settles into its clip's pose rather than halting
        // halfway there.
        const float blend = Time::Delta(animator->timeMode) * animator->speed;
        // Comes after Advance, whose plain pose it replaces by the mix. The clip's own speed is
        // left out, so a clip held still by a speed parameter of 0 is still eased into.
        if (animator->IsAlive() && blend > 0) animator->Blend(blend);
    }
}

void Animator::TakeTransition() {
    for (const Transition& transition : transitions) {
        if (!transition.from.empty() && transition.from != CurrentClip()) continue;
        if (!std::ranges::all_of(transition.conditions,
                                 [this](const Condition& c) { return c.HoldsFor(*this); }))
            continue;
        if (transition.when && !transition.when(*this)) continue;
        // Without a trigger, a condition that goes on holding would start its clip again in every frame.
        const bool taken = transition.trigger.empty() ? transition.to != CurrentClip()
                                                      : triggers.erase(transition.trigger) > 0;
        if (taken) return CrossFade(transition.to, transition.blend);
    }
}

float Animator::ClipSpeed() const {
    if (!clip) return speed;
    // With speeds 2 and 0.5 and a parameter of 3 the clip runs at 3; a parameter that was never
    // set holds it still.
    const float parameter = clip->speedParameter.empty() ? 1 : GetFloat(clip->speedParameter);
    return speed * clip->speed * parameter;
}

// A step may span several passes. At 0.4 s into a looping clip of 0.5 s, a step of 0.7 gives 1.1:
// the end is shown and completed, 0.6 remains, it completes again, and the pose at 0.1 is shown.
void Animator::Advance(float seconds) {
    const int play = playCount;
    time += seconds;
    while (true) {
        ShowPose();
        if (!RunCues() || time < clip->length - kTolerance) return;

        // A looping clip of no length would never use up its time, so it ends after one pass. This
        // is set before the event, so that listeners see IsPlaying() as it now is.
        ended = !looping || clip->length <= 0;
        onComplete.Raise(*clip);
        if (!IsStillOn(play)) return;
        if (ended) break;
        time -= clip->length;
        nextCue = 0;
    }
    if (!clip->next.empty()) Play(clip->next);
}

bool Animator::RunCues() {
    const int play = playCount;
    // Cues must lie in order of time, since the walk stops at the first later one. The index moves
    // on before the call, which may start a clip and reset it.
    while (nextCue < clip->cues.size() && clip->cues[nextCue].time <= time + kTolerance) {
        const AnimationClip::Cue& cue = clip->cues[nextCue++];
        if (cue.action) {
            cue.action();
        } else {
            onEvent.Raise(cue.event);
        }
        if (!IsStillOn(play)) return false;
    }
    return true;
}

void Animator::ShowPose() {
    const float at = std::min(static_cast<float>(time), clip->length);
    for (const auto& track : clip->transformTracks) Apply(track, track.keys.Evaluate(at));
    for (const auto& track : clip->valueTracks) {
        if (track.owner) track.set(track.keys.Evaluate(at));
    }
}

void Animator::Blend(float seconds) {
    if (blendStart.empty() || !clip) return;
    blendLeft = std::max(blendLeft - seconds, 0.0f);
    // The clip's own pose, shown from the rest pose up, is where the blend goes.
    for (Bone& bone : bones) {
        if (!bone.target) continue;
        // Apply writes only the channels that have tracks, so without this reset the last mix
        // would count as the clip's pose in the others.
        bone.target->SetLocalPosition(bone.restPosition)
            .SetLocalRotation(bone.restRotation)
            .SetLocalScale(bone.restScale);
        bone.turn = Vec3(0);
    }
    ShowPose();
    // With 0.1 s left of 0.4 the weight is 0.75. CrossFade fills blendStart only for a positive
    // duration, so this never divides by 0.
    const float weight = 1 - blendLeft / blendSeconds;
    for (const BlendStart& start : blendStart) {
        if (!start.target) continue;
        Object& part = *start.target;
        part.SetLocalPosition(glm::mix(start.position, part.LocalPosition(), weight))
            .SetLocalRotation(glm::slerp(start.rotation, part.LocalRotation(), weight))
            .SetLocalScale(glm::mix(start.scale, part.LocalScale(), weight));
    }
    if (blendLeft <= 0) blendStart.clear();
}

// Only the track's own channel is written, so that tweens may move the others.
void Animator::Apply(const AnimationClip::TransformTrack& track, float value) {
    if (!track.target) return;
    Object& target = *track.target;
    Bone& bone = BoneOf(target);
    // Relies on channels counted from 0 in threes, moves, turns, then scales: channel 4 is a turn
    // about axis 1.
    const int axis = static_cast<int>(track.channel) % 3;
    if (track.channel <= Channel::MoveZ) {
        Vec3 position = target.LocalPosition();
        position[axis] = bone.restPosition[axis] + value;
        target.SetLocalPosition(position);
    } else if (track.channel <= Channel::TurnZ) {
        bone.turn[axis] = value;
        target.SetLocalRotation(bone.restRotation * FromEuler(bone.turn));
    } else {
        Vec3 scale = target.LocalScale();
        scale[axis] = bone.restScale[axis] * value;
        target.SetLocalScale(scale);
    }
}

// The pose a part has when a track first reaches it becomes its rest pose for good, so it should
// stand at rest then. The reference lasts only until another bone is added.
Animator::Bone& Animator::BoneOf(Object& target) {
    for (Bone& bone : bones) {
        if (bone.target.Get() == &target) return bone;
    }
    return bones.emplace_back(
        Bone{target, target.LocalPosition(), target.LocalRotation(), target.LocalScale()});
}

} // namespace engine
