/*
 * Drives the game one frame at a time: RunFrame moves the clock, then runs lifecycle passes,
 * routines, timers and the systems of each phase in a fixed order. ShutDown raises the quit event,
 * closes the scenes and flushes what is left to destroy.
 */
#include "engine/scene/frame.h"

#include <array>
#include <list>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

bool shuttingDown = false;

// Lists, because a system may add another while it runs.
std::list<std::function<void()>>& Systems(Phase phase) {
    // Sized by the last phase: Layout is 5, which gives six lists.
    static std::array<std::list<std::function<void()>>, static_cast<size_t>(Phase::Layout) + 1> systems;
    return systems[static_cast<size_t>(phase)];
}

void Run(Phase phase) {
    // A system added to this same phase during the loop still runs in this pass.
    for (const auto& system : Systems(phase)) system();
}

} // namespace

void AddSystem(Phase phase, std::function<void()> system) {
    Systems(phase).push_back(std::move(system));
}

void RunFrame(float seconds) {
    Time::Advance(seconds);
    detail::RunSceneLoads();
    Lifecycle::RunStarts();
    Run(Phase::Input);

    while (Time::TakeFixedStep()) {
        Lifecycle::RunFixedUpdates();
        Run(Phase::PhysicsStep);
        detail::ResumeRoutines(Wait::Point::PhysicsStep);
    }
    Run(Phase::AfterPhysics);

    Lifecycle::RunUpdates();
    Run(Phase::Tweens);
    detail::RunTimers();
    detail::ResumeRoutines(Wait::Point::Update);
    Run(Phase::Animation);
    Lifecycle::RunLateUpdates();

    detail::ResumeRoutines(Wait::Point::EndOfFrame);
    // After the last hooks and routines of the frame, so memory they may still use is not freed
    // under them.
    Lifecycle::EndFrame();
    Run(Phase::Layout);
}

Event<>& OnQuit() {
    static Event<> event;
    return event;
}

Event<bool>& OnSuspend() {
    static Event<bool> event;
    return event;
}

bool IsShuttingDown() {
    return shuttingDown;
}

void ShutDown() {
    shuttingDown = true;
    OnQuit().Raise();
    detail::CloseAllScenes();
    Lifecycle::EndFrame();
    // Over: a later run in the same process, as a test's, is not one that shuts down.
    shuttingDown = false;
}

} // namespace engine
