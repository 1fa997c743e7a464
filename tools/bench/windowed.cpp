#include "windowed.h"

#include "drawing_cost.h"
#include "drive/popups.h"
#include "drive/ui_search.h"
#include "driven.h"
#include "engine/animation/ambient.h"
#include "engine/scene/frame.h"
#include "platform/services/local/local_consent.h"
#include "platform/storage/storage.h"
#include "process.h"

namespace bench {
namespace {

using namespace game;

std::vector<std::string> GameCommand(const ScratchFolder& folder) {
    return {
        BesideProgram("quarterturn"), "--trace-frames", "--log-level", "error", "--data-dir", folder.path};
}

void SavePlayer(const ScratchFolder& folder) {
    InChild([&] {
        const Driver driver({.dataFolder = folder.path, .now = Clock::UtcNow()});
        SavePlausiblePlayer(kFullLobbyLevel);
        platform::StoreConsent(true);
        platform::CloseStorage();
        return Json();
    });
}

double FirstLineMs(const std::vector<std::string>& command) {
    double best = INFINITY;
    for (int run = 0; run < 7; ++run) {
        const double start = WallMs();
        Process process(command, {"SDL_VIDEODRIVER=offscreen", "SDL_NO_SIGNAL_HANDLERS=1"});
        process.ReadLine();
        best = std::min(best, WallMs() - start);
    }
    return best;
}

/// Finds under the driver where a player taps to get to the `lobby`, on to the `level` and into the `pause`.
Json Rehearse() {
    const ScratchFolder folder;
    SavePlayer(folder);
    return InChild([&] {
        Driver driver({.dataFolder = folder.path, .now = Clock::UtcNow()});
        Json taps = Json::Array();
        double lastTapAt = 0;
        AddSystem(Phase::Input, [&] {
            if (!platform::Input().pressed) return;
            const auto [x, y] = platform::Input().pointer;
            const double after = Time::UnscaledElapsed() - std::exchange(lastTapAt, Time::UnscaledElapsed());
            taps.Add(Json::Object().Set("x", RoundToInt(x)).Set("y", RoundToInt(y)).Set("after", after));
        });
        Json routes = Json::Object();
        driver.Start();
        AnswerPopups(driver);
        routes.Set("lobby", std::exchange(taps, Json::Array()));
        Click(driver, "btnHide");
        AnswerPopups(driver);
        routes.Set("level", std::exchange(taps, Json::Array()));
        Click(driver, "PauseButton");
        return routes.Set("pause", taps);
    });
}

/// The game in a window on a virtual display.
class WindowedGame {
public:
    explicit WindowedGame(const ScratchFolder& folder)
        : server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x1200x24"}),
          display("DISPLAY=:" + server.ReadLine()),
          game(GameCommand(folder), {display, "SDL_VIDEODRIVER=x11"}) {
        game.ReadLine();
    }

    void Replay(const Json& taps) {
        constexpr double kSlack = 1; // s; real frames come later than the driver's
        for (const Json& tap : taps.Items()) {
            game.CountLines(tap["after"].Float() + kSlack);
            Command({"mousemove", "--window", "%1", tap["x"].Dump(), tap["y"].Dump(), "click", "1"});
        }
    }

    /// Without a window manager, this is what minimising comes to.
    void Minimise() { Command({"windowunmap"}); }

    Idling LeaveAlone(const std::string& where) {
        constexpr double kLongestPass = 8; // s, of a loop that has just begun when it is time to rest
        constexpr double kSeconds = 8;
        game.CountLines(Ambient::kSecondsAwake + kLongestPass);
        const double cpuBefore = game.CpuSeconds();
        const int frames = game.CountLines(kSeconds);
        return {where, frames / kSeconds, 100 * (game.CpuSeconds() - cpuBefore) / kSeconds};
    }

private:
    void Command(std::vector<std::string> words) {
        words.insert(words.begin(), {"xdotool", "search", "--name", "Quarter Turn"});
        Process(words, {display}).Finish();
    }

    Process server;
    std::string display;
    Process game;
};

} // namespace

double FloorFirstFrameMs() {
    return FirstLineMs({BesideProgram("quarterturn-bench-floor")});
}

double GameFirstFrameMs() {
    const ScratchFolder folder;
    SavePlayer(folder);
    return FirstLineMs(GameCommand(folder));
}

std::vector<Idling> MeasureIdling() {
    const Json routes = Rehearse();
    const ScratchFolder folder;
    SavePlayer(folder);
    WindowedGame game(folder);
    std::vector<Idling> results;
    for (const std::string place : {"lobby", "level", "pause"}) {
        game.Replay(routes[place]);
        results.push_back(game.LeaveAlone(place));
    }
    game.Minimise();
    results.push_back(game.LeaveAlone("minimised"));
    return results;
}

} // namespace bench
