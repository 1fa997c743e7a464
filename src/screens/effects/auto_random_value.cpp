/*
 * The start of the named clip schedules a draw, which writes a random integer and perhaps a
 * trigger into the animator. A component that is disabled when the delay ends draws nothing,
 * because shouldStop is still set.
 */
#include "screens/effects/auto_random_value.h"

#include "engine/animation/animator.h"

namespace game {

AutoRandomValue::AutoRandomValue(Animator& animator, std::string clipName)
    : animator(animator), clipName(std::move(clipName)) {
    animator.onClipStarted.Add(this, &AutoRandomValue::OnClipStarted);
}

void AutoRandomValue::OnClipStarted(const AnimationClip& clip) {
    if (clip.Name() != clipName || !IsActiveAndEnabled()) return;
    shouldStop = false;
    // With the default 0.9, a clip of 2 seconds draws after 1.8.
    AfterUnscaled(clip.Length() * percentCompleteBeforeCallTrigger, [this] { Draw(); });
}

void AutoRandomValue::Draw() {
    const bool hasStopped = shouldStop || !animator || animator->CurrentClip().empty();
    if (hasStopped || animator->GetInteger(valueParameter) == stopValue) return;
    animator->SetInteger(valueParameter, Random::Shared().Range(minValue, maxValue + 1));
    if (!transitionParameter.empty()) animator->SetTrigger(transitionParameter);
}

} // namespace game
