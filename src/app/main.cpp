#include <algorithm>
#include <cstdlib>

#include "app/command_line.h"
#include "app/run.h"
#include "core/prelude.h"
#include "engine/animation/ambient.h"
#include "engine/audio/audio_device.h"
#include "engine/render/display.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "platform/storage/storage.h"
#include "platform/window.h"

namespace game {
namespace {

/// Seconds. After a longer hitch the game goes on from where it was rather than leaping ahead.
constexpr float kLongestFrame = 0.25f;

/// Seconds between frames while nothing moves and nobody is there. Timers still run, and input ends it.
constexpr float kDozingFrame = 0.2f;

struct Options {
    std::string dataFolder = platform::DefaultDataFolder();
    bool traceFrames = false;
};

void RunUntilClosed(platform::Window& window, const Options& options) {
    Display display(window);
    bool suspended = false;
    bool drew = false;
    while (!window.CloseRequested()) {
        if (suspended || (!drew && Ambient::IsResting())) window.WaitForEvent(kDozingFrame);
        const float seconds = window.WaitForNextFrame(Time::TargetFrameRate());
        window.PumpEvents();
        if (window.IsMinimised() != suspended) {
            suspended = !suspended;
            SuspendAudio(suspended);
            OnSuspend().Raise(suspended);
        }
        if (suspended) {
            // As on a phone, a game that cannot be seen stands still, its level timer included.
            platform::CommitStorage();
            continue;
        }
        AdvanceFrame(std::min(seconds, kLongestFrame));
        drew = display.Update();
        if (drew && options.traceFrames) {
            fmt::print("frame {}: {} draw calls\n", Time::Frame(), display.DrawCalls());
            std::fflush(stdout);
        }
    }
}

int Play(const Options& options) {
    if (!OpenDataFolder(options.dataFolder)) return EXIT_FAILURE;
    const auto window = platform::Window::Open({.title = "Quarter Turn"});
    if (!window) return EXIT_FAILURE;
    if (!OpenAudioDevice()) LogWarning("No sound device: the game runs silent");

    Boot();
    RunUntilClosed(*window, options);
    EndRun();
    CloseAudioDevice();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace game

int main(int argc, char** argv) {
    CLI::App app("Quarter Turn, a puzzle of screws and plates.", "quarterturn");
    game::Options options;
    app.add_option("--data-dir", options.dataFolder, "Where progress is saved")->capture_default_str();
    app.add_flag("--trace-frames", options.traceFrames, "Print a line for each frame that is drawn");
    game::AddCommonOptions(app);
    CLI11_PARSE(app, argc, argv);

    try {
        return game::Play(options);
    } catch (const std::exception& fault) {
        platform::LogError("{}", fault.what());
        // Without the usual shutdown, which would save the half of a frame that ran.
        std::_Exit(EXIT_FAILURE);
    }
}
