#pragma once

#include <functional>

#include "engine/scene/ref.h"
#include "engine/scene/time.h"

namespace engine {

/// Names a timed call. Dropping the handle does not cancel the call.
class Timer {
public:
    Timer() = default;
    explicit Timer(OwnerRef call) : call(call) {}

    bool IsPending() const { return static_cast<bool>(call); }
    void Cancel();

private:
    OwnerRef call;
};

/// Runs `action` once, in a later frame, unless its owner is gone by then. An inactive owner still counts.
Timer CallAfter(OwnerRef owner, float seconds, std::function<void()> action,
                TimeMode mode = TimeMode::Scaled);

/// Runs `action` after `firstDelay` and then every `interval`, at most once a frame.
Timer CallEvery(OwnerRef owner, float firstDelay, float interval, std::function<void()> action,
                TimeMode mode = TimeMode::Scaled);

void CancelCalls(OwnerRef owner);

namespace detail {
void RunTimers();
}

} // namespace engine
