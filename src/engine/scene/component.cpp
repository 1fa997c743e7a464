/*
 * Passes a component's requests on to the lifecycle, routine and timer functions, with the
 * component itself as the owner.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

namespace engine {

Component::Component() : object(Lifecycle::BeginComponent(*this)) {}

void Component::SetEnabled(bool value) {
    // Set before Refresh, which weighs it against `running` to choose between OnEnable and
    // OnDisable.
    enabled = value;
    Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return detail::StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    detail::StopRoutines(*this);
}

Timer Component::After(float seconds, std::function<void()> action) {
    return CallAfter(this, seconds, std::move(action));
}

Timer Component::AfterUnscaled(float seconds, std::function<void()> action) {
    return CallAfter(this, seconds, std::move(action), TimeMode::Unscaled);
}

} // namespace engine
