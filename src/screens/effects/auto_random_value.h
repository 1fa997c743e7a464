#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace engine {
class AnimationClip;
class Animator;
} // namespace engine

namespace game {

/// Part of the way through one clip of an animator, draws the number that chooses the next: for idle
/// movements that do not repeat.
class AutoRandomValue : public Component {
public:
    AutoRandomValue(Animator& animator, std::string clipName);

    std::string valueParameter;
    /// Both ends are included.
    int minValue = 0;
    int maxValue = 0;
    /// While the parameter has this value it is left alone.
    int stopValue = -1;
    /// A trigger to set after each draw, if any.
    std::string transitionParameter;
    /// Of the clip's length, 0..1.
    float percentCompleteBeforeCallTrigger = 0.9f;

private:
    void OnEnable() override { shouldStop = false; }
    void OnDisable() override { shouldStop = true; }
    void OnClipStarted(const AnimationClip& clip);
    void Draw();

    Ref<Animator> animator;
    std::string clipName;
    bool shouldStop = false;
};

} // namespace game
