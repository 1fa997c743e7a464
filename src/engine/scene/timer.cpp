/*
 * Holds delayed and repeating calls, each made in the name of an owner. Cancelling only retires a
 * call; RunTimers runs those that are due and erases the retired ones at its end.
 */
#include "engine/scene/timer.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct TimedCall : Owner {
    using Owner::Retire;

    OwnerRef owner;
    std::function<void()> action;
    Deadline due;
    std::optional<float> interval;
    int64_t madeInFrame = Time::Frame();
};

std::vector<std::unique_ptr<TimedCall>> calls;

TimedCall& Schedule(OwnerRef owner, Deadline due, std::function<void()> action) {
    TimedCall& call = *calls.emplace_back(std::make_unique<TimedCall>());
    call.owner = owner;
    call.due = due;
    call.action = std::move(action);
    return call;
}

} // namespace

void Timer::Cancel() {
    if (call) static_cast<TimedCall&>(*call).Retire();
}

Timer CallAfter(OwnerRef owner, float seconds, std::function<void()> action, TimeMode mode) {
    return Timer(Schedule(owner, {seconds, mode}, std::move(action)));
}

Timer CallEvery(OwnerRef owner, float firstDelay, float interval, std::function<void()> action,
                TimeMode mode) {
    TimedCall& call = Schedule(owner, {firstDelay, mode}, std::move(action));
    call.interval = interval;
    return Timer(call);
}

void CancelCalls(OwnerRef owner) {
    for (const auto& call : calls) {
        // An owner that is gone reads as null and matches the calls of other gone owners, which
        // RunTimers would retire anyway.
        if (call->owner.Get() == owner.Get()) call->Retire();
    }
}

void detail::RunTimers() {
    for (size_t i = 0; i < calls.size(); ++i) { // By index: an action may schedule more.
        TimedCall& call = *calls[i];
        if (!call.owner) call.Retire();
        // Skipping calls made in this frame keeps an action that schedules another without delay
        // from prolonging the loop forever.
        if (!call.IsAlive() || call.madeInFrame == Time::Frame() || !call.due.HasPassed()) continue;
        if (call.interval) {
            // Counted from the due time, not from now, so lateness does not add up: due at 1.0 and
            // run at 1.1, an interval of 0.5 gives 1.5.
            call.due.Postpone(*call.interval);
        } else {
            call.Retire();
        }
        if (call.action) call.action();
    }
    std::erase_if(calls, [](const auto& call) { return !call->IsAlive(); });
}

} // namespace engine
