#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/scene/ref.h"
#include "engine/scene/time.h"

namespace engine {

class Component;
class Object;

/// A member function that can wait. Run it with Component::StartRoutine, or await it from another.
///
///     Routine Door::Close(float delay) {
///         co_await Seconds(delay);
///         co_await Until([this] { return isClear; });
///     }
///
/// Take parameters by value, and never write a routine as a capturing lambda: both would dangle.
/// A lambda written inside a `co_await` expression may capture only pointers, references and numbers:
/// GCC 12 destroys its captures twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) const noexcept { return done.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }

        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const noexcept {}

private:
    friend struct RunningRoutine;
    explicit Routine(Handle handle) : handle(handle) {}
    Handle handle;
};

/// What a routine waits for; made by the functions below. It holds no progress, so one may be kept and
/// awaited many times.
class [[nodiscard]] Wait {
public:
    /// Where in the frame the routine goes on.
    enum class Point { Update, PhysicsStep, EndOfFrame };

    explicit Wait(Point point, float seconds = 0, TimeMode mode = TimeMode::Unscaled)
        : point(point), seconds(seconds), mode(mode) {}
    explicit Wait(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const noexcept {}

private:
    Point point = Point::Update;
    float seconds = 0;
    TimeMode mode = TimeMode::Unscaled;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait Seconds(float seconds, TimeMode mode = TimeMode::Scaled);
Wait UnscaledSeconds(float seconds);
Wait NextPhysicsStep();
Wait EndOfFrame();
/// Asks once a frame, and does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition);

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(OwnerRef routine) : routine(routine) {}

    bool IsRunning() const { return static_cast<bool>(routine); }
    /// A routine that stops itself finishes the step it is in.
    void Stop();

private:
    OwnerRef routine;
};

/// How many routines are running.
int RoutineCount();

namespace detail {
RoutineHandle StartRoutine(Component& owner, Routine routine);
void StopRoutines(const Component& owner);
void ResumeRoutines(Wait::Point point);
void FreeEndedRoutines();
} // namespace detail

} // namespace engine
