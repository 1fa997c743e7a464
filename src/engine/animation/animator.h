#pragma once

#include <deque>
#include <map>
#include <set>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {

/// Plays one clip at a time on the parts of a figure, while it is active and enabled. Clips are started by
/// name, or by transitions that wait for triggers and parameters.
///
///     Animator& chest = object.Add<Animator>(TimeMode::Unscaled);
///     chest.AddClip("idle", 1.2f).Looping().ScaleY(body, {{0, 1}, {0.6f, 1.04f}, {1.2f, 1}});
///     chest.AddClip("open", 0.5f).Turn(lid, {{0, 0}, {0.5f, 70}}).Emit(0.3f, "burst").Then("idle");
///     chest.AddTransition({.to = "open", .trigger = "Open"});
///     chest.AddTransition({.from = "idle", .to = "walk", .conditions = {{"Speed", Test::Above, 0.1f}}});
///     chest.Play("idle");
class Animator : public Component {
public:
    /// What a condition asks of its parameter.
    enum class Test { Above, Below, Equals, NotEquals, IsTrue, IsFalse };
    /// A test of one parameter, such as "Speed" above 0.1.
    struct Condition {
        std::string parameter;
        Test test = Test::IsTrue;
        /// For Above, Below, Equals and NotEquals.
        float threshold = 0;

        bool HoldsFor(const Animator& animator) const;
    };

    struct Transition {
        /// Empty for any clip.
        std::string from;
        std::string to;
        /// If named, it must have been set, and is used up.
        std::string trigger;
        /// Each must hold.
        std::vector<Condition> conditions;
        /// If given, it must hold.
        std::function<bool(const Animator&)> when;
        /// Seconds over which the pose eases from where it was into the new clip's; 0 cuts straight to it.
        float blend = 0;
    };

    explicit Animator(TimeMode timeMode = TimeMode::Scaled);

    AnimationClip& AddClip(std::string name, float seconds);
    /// Null when there is none of that name.
    const AnimationClip* FindClip(std::string_view name) const;
    /// In each frame the first one that applies is taken.
    void AddTransition(Transition transition);

    /// From its start, which is shown at once. An unknown name is logged and changes nothing.
    void Play(std::string_view clipName);
    /// Whatever the clip says about looping.
    void Play(std::string_view clipName, bool loop);
    /// Plays it from its start, easing the parts over `seconds` from the pose they have now.
    void CrossFade(std::string_view clipName, float seconds);
    /// Back to the rest pose.
    void Stop();
    /// The clip that plays or has ended on its last pose; empty when there is none.
    std::string_view CurrentClip() const { return clip ? std::string_view(clip->name) : ""; }
    bool IsPlaying() const { return clip && !ended; }

    /// A skin is whatever makes the figure look that way, usually a change of pictures.
    void AddSkin(std::string name, std::function<void()> apply);
    /// False, and no change, when there is none of that name.
    bool SetSkin(const std::string& name);
    const std::string& Skin() const { return skin; }

    /// Stays set until a transition uses it or the animator is disabled.
    void SetTrigger(const std::string& name) { triggers.insert(name); }
    void ResetTrigger(const std::string& name) { triggers.erase(name); }
    // A parameter that was never set is 0.
    void SetFloat(const std::string& name, float value) { parameters[name] = value; }
    void SetInteger(const std::string& name, int value) { parameters[name] = value; }
    void SetBool(const std::string& name, bool value) { parameters[name] = value; }
    float GetFloat(const std::string& name) const { return static_cast<float>(Parameter(name)); }
    int GetInteger(const std::string& name) const { return static_cast<int>(Parameter(name)); }
    bool GetBool(const std::string& name) const { return Parameter(name) != 0; }

    void OnDisable() override { triggers.clear(); }

    float speed = 1;
    TimeMode timeMode;
    /// A looping clip of decoration comes to rest with `Ambient` when the player leaves the game alone. A
    /// figure that plays the game keeps to game time instead, so that it never slides along frozen. A
    /// cross-fade always runs on game time: one begun at rest eases into the clip's first pose and holds it.
    bool restsWithAmbient = true;

    Event<const AnimationClip&> onClipStarted;
    /// At the end of every pass; never for a clip that was cut short.
    Event<const AnimationClip&> onComplete;
    Event<const std::string&> onEvent;

private:
    /// An object that clips move: where it rests, and where the present clip has it.
    struct Bone {
        Ref<Object> target;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
        Vec3 turn{0}; ///< degrees
    };

    /// Where a part was when a cross-fade began.
    struct BlendStart {
        Ref<Object> target;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    static void AdvanceAll();
    void TakeTransition();
    /// The animator's speed times the clip's.
    float ClipSpeed() const;
    void Advance(float seconds);
    /// False if a listener changed the clip or ended the animator.
    bool RunCues();
    bool IsStillOn(int play) const { return IsAlive() && playCount == play; }
    void ShowPose();
    /// Shows the mix of where a cross-fade began and the clip's pose, `seconds` on.
    void Blend(float seconds);
    void Apply(const AnimationClip::TransformTrack& track, float value);
    Bone& BoneOf(Object& target);
    double Parameter(const std::string& name) const;

    std::deque<AnimationClip> clips; // a deque keeps their addresses
    std::vector<Transition> transitions;
    std::vector<Bone> bones;
    std::map<std::string, std::function<void()>> skins;
    std::map<std::string, double> parameters;
    std::set<std::string> triggers;
    std::string skin;

    std::vector<BlendStart> blendStart;
    float blendSeconds = 0;
    float blendLeft = 0; ///< s

    const AnimationClip* clip = nullptr;
    double time = 0; ///< s into the pass
    size_t nextCue = 0;
    bool looping = false;
    bool ended = false;
    int playCount = 0;
};

} // namespace engine
