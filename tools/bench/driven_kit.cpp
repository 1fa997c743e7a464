/*
 * Runs a measurement in a child process with a fresh driver, and offers the two ways to time it:
 * SlowestFrame watches the frames that the driver runs anyway, while MeasureFrames runs and draws
 * its own and returns medians.
 */
#include "driven_kit.h"

#include "drawing_cost.h"
#include "engine/scene/frame.h"
#include "process.h"

namespace bench {

using engine::Json;

Json WithDriver(const std::function<Json(game::Driver&)>& measure, uint64_t seed) {
    const ScratchFolder folder;
    return InChild([&] {
        game::Driver driver({.dataFolder = folder.path, .seed = seed});
        return measure(driver);
    });
}

SlowestFrame::SlowestFrame(std::function<bool()> counts) : wallMark(WallMs()), cpuMark(ThreadMs()) {
    // The system keeps a pointer to this object, which therefore has to stay in place while frames
    // run.
    engine::AddSystem(engine::Phase::Input, [this, counts] {
        // The marks move on in every frame, counted or not, so each span covers exactly one frame.
        const double wall = WallMs() - std::exchange(wallMark, WallMs());
        const double cpu = ThreadMs() - std::exchange(cpuMark, ThreadMs());
        const bool countsNow = counts();
        // A span counts if the condition holds at either end of it. That takes in the frame in
        // which a load begins and the one in which it ends; only a span with neither is dropped.
        if (!std::exchange(counted, countsNow) && !countsNow) return;
        wallMs = std::max(wallMs, wall);
        cpuMs = std::max(cpuMs, cpu);
    });
}

Json SlowestFrame::Result() const {
    return Json::Object().Set("wallMs", wallMs).Set("cpuMs", cpuMs);
}

std::unique_ptr<platform::Window> Screen::Open() {
    auto opened = platform::Window::Open({.vsync = false, .offscreen = true});
    if (!opened) throw game::DriverError("there is nothing to draw with");
    return opened;
}

Json MeasureFrames(game::Driver& driver, const std::function<void()>& beforeFrame) {
    Screen screen;
    int drawCalls = 0;
    double cpuMs = 0;
    const double frameMs = MeasureFrameMs(
        [&] {
            if (beforeFrame) beforeFrame();
            driver.RunFrames(1);
            // Without this, a frame that looks like the last could go undrawn and seem cheap.
            screen.window->Invalidate();
            screen.display.Update();
            drawCalls = std::max(drawCalls, screen.display.DrawCalls());
        },
        &cpuMs);
    return Json::Object().Set("frameMs", frameMs).Set("drawCalls", drawCalls).Set("cpuMs", cpuMs);
}

} // namespace bench
