/*
 * Runs coroutines in the name of components. StartRoutine takes the first step at once; an awaited
 * Wait then records in the executing routine what it waits for, and ResumeRoutines goes on with
 * those due at the given point of the frame. Ended and stopped routines stay listed until
 * FreeEndedRoutines.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// A started routine and what it waits for. Stopping only retires it; its frame is freed between
/// frames, when it cannot be executing.
struct RunningRoutine : Owner {
    using Owner::Retire;

    RunningRoutine(Component& owner, Routine routine)
        : owner(&owner), root(std::move(routine)), resumePoint(root.handle) {}

    bool IsDue(Wait::Point now) const {
        // An Update wait cannot end in the frame it began in. NextFrame relies on this, since its
        // deadline of zero seconds has passed from the start.
        if (now != point || (point == Wait::Point::Update && waitingSinceFrame == Time::Frame()))
            return false;
        return condition ? condition() : deadline.HasPassed();
    }

    void Resume() {
        // A routine may start another while it runs, so the outer one is put back for the waits it
        // has yet to reach.
        RunningRoutine* outer = std::exchange(executing, this);
        resumePoint.resume();
        executing = outer;
        // The root is asked, not resumePoint: an inner routine that ends hands control to its
        // caller within the same resume.
        if (root.handle.done()) Retire();
    }

    static inline RunningRoutine* executing = nullptr;

    const Component* owner;
    Routine root;
    std::coroutine_handle<> resumePoint; // the innermost of the routines that await one another
    Wait::Point point = Wait::Point::Update;
    Deadline deadline;
    std::function<bool()> condition;
    int64_t waitingSinceFrame = 0;
};

namespace {

std::vector<std::unique_ptr<RunningRoutine>> routines;

} // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) const {
    // Set only during Resume, so a Wait can be awaited only by a routine that was started through
    // StartRoutine.
    RunningRoutine& running = *RunningRoutine::executing;
    running.resumePoint = routine;
    running.point = point;
    running.deadline = {seconds, mode};
    running.condition = condition;
    running.waitingSinceFrame = Time::Frame();
}

Wait NextFrame() {
    return Wait(Wait::Point::Update);
}

Wait Seconds(float seconds, TimeMode mode) {
    return Wait(Wait::Point::Update, seconds, mode);
}

Wait UnscaledSeconds(float seconds) {
    return Seconds(seconds, TimeMode::Unscaled);
}

Wait NextPhysicsStep() {
    return Wait(Wait::Point::PhysicsStep);
}

Wait EndOfFrame() {
    return Wait(Wait::Point::EndOfFrame);
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

void RoutineHandle::Stop() {
    if (routine) static_cast<RunningRoutine&>(*routine).Retire();
}

int RoutineCount() {
    return static_cast<int>(std::count_if(routines.begin(), routines.end(),
                                          [](const auto& routine) { return routine->IsAlive(); }));
}

RoutineHandle detail::StartRoutine(Component& owner, Routine routine) {
    // When refused, the routine has not run at all: it is suspended at its start and is destroyed
    // with the parameter.
    if (!owner.IsAlive() || !owner.object.IsActiveInTree()) return {};
    RunningRoutine& running =
        *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Resume();
    return RoutineHandle(running);
}

void detail::StopRoutines(const Component& owner) {
    for (const auto& routine : routines) {
        if (routine->owner == &owner) routine->Retire();
    }
}

void detail::ResumeRoutines(Wait::Point point) {
    // Those started along the way have had their first step already.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        // The reference stays good if Resume starts another routine, because the list holds
        // pointers and only they move when it grows.
        RunningRoutine& routine = *routines[i];
        if (routine.IsAlive() && routine.IsDue(point)) routine.Resume();
    }
}

void detail::FreeEndedRoutines() {
    std::erase_if(routines, [](const auto& routine) { return !routine->IsAlive(); });
}

} // namespace engine
