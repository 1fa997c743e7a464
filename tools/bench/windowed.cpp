#include "windowed.h"

#include "drawing_cost.h"
#include "drive/popups.h"
#include "drive/ui_search.h"
#include "driven.h"
#include "economy/city/city_map_save.h"
#include "engine/animation/ambient.h"
#include "engine/scene/frame.h"
#include "platform/services/local/local_consent.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"
#include "process.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>
#include "platform/log.h"

namespace bench {
namespace {

using namespace game;

std::vector<std::string> GameCommand(const ScratchFolder& folder, const std::string& logLevel = "error") {
    return {
        BesideProgram("quarterturn"), "--trace-frames", "--log-level", logLevel, "--data-dir", folder.path};
}

// The game's log has a line, a cue, for every popup it shows, for a level it enters and for every button
// pressed, so the taps can follow the game rather than the clock.
constexpr std::string_view kClickCue = "Click: ";
constexpr std::array<std::string_view, 3> kCues = {"Show UI: Show", "Enter ingame state", kClickCue};

bool IsCue(std::string_view line) {
    return std::ranges::any_of(kCues, [&](std::string_view cue) { return line.find(cue) != line.npos; });
}

/// The button that this line says was pressed, or nothing.
std::string_view Pressed(std::string_view line) {
    const size_t at = line.find(kClickCue);
    return at == line.npos ? std::string_view() : line.substr(at + kClickCue.size());
}

bool IsFrame(std::string_view line) {
    return line.starts_with("frame ");
}

void SavePlayer(const ScratchFolder& folder) {
    InChild([&] {
        const Driver driver({.dataFolder = folder.path, .now = Clock::UtcNow()});
        SavePlausiblePlayer(kFullLobbyLevel);
        // A town left alone is measured, not the first visit's hint.
        platform::Preferences::SetInt(game::CityMapSave::kTutorialKey, 1);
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

/// Finds under the driver where a player taps to get to the `lobby`, into a `town` and back, on to the
/// `level` and into the `pause`: for each tap, how many cues come before it and which button it presses.
Json Rehearse() {
    const ScratchFolder folder;
    SavePlayer(folder);
    return InChild([&] {
        Driver driver({.dataFolder = folder.path, .now = Clock::UtcNow()});
        Json taps = Json::Array();
        std::vector<Json> pending;
        int cues = 0;
        platform::SetLogLevel(platform::LogLevel::Debug);
        platform::SetLogSink([&](platform::LogLevel, std::string_view line) {
            if (!IsCue(line)) return;
            ++cues;
            const std::string_view button = Pressed(line);
            if (button.empty()) return;
            if (pending.empty()) throw std::runtime_error(fmt::format("{} was pressed by no tap", button));
            taps.Add(pending.front().Set("presses", std::string(button)));
            pending.erase(pending.begin());
        });
        AddSystem(Phase::Input, [&] {
            if (!platform::Input().pressed) return;
            const auto [x, y] = platform::Input().pointer;
            pending.push_back(
                Json::Object().Set("x", RoundToInt(x)).Set("y", RoundToInt(y)).Set("cuesBefore", cues));
        });
        const auto route = [&] {
            driver.Wait(0.5);
            if (!pending.empty()) throw std::runtime_error("a rehearsed tap pressed no button");
            return std::exchange(taps, Json::Array());
        };
        Json routes = Json::Object();
        driver.Start();
        AnswerPopups(driver);
        routes.Set("lobby", route());
        Click(driver, "btnCity");
        Click(driver, "MapSelectUI/selectBtn");
        driver.Wait(2);
        routes.Set("town", route());
        Click(driver, "BuildingUIControl/backButton");
        // The lobby's popups come one after another once it is back.
        driver.Wait(5);
        AnswerPopups(driver);
        driver.Wait(1);
        Click(driver, "btnHide");
        AnswerPopups(driver);
        routes.Set("level", route());
        Click(driver, "PauseButton");
        return routes.Set("pause", route());
    });
}

/// The game in a window on a virtual display.
class WindowedGame {
public:
    explicit WindowedGame(const ScratchFolder& folder)
        : server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x1200x24"}),
          display("DISPLAY=:" + server.ReadLine()),
          game(GameCommand(folder, "debug"), {display, "SDL_VIDEODRIVER=x11"}, true) {
        while (!IsFrame(game.ReadLine())) {
        }
    }

    /// Each tap waits for the cues that came before it under the driver, and is repeated until it presses its
    /// button: a tap is lost while its target is still covered or sliding in.
    void Replay(const Json& taps) {
        constexpr double kPatience = 60; // s, for the cues before a tap
        constexpr double kSettle = 0.5;  // s, for a popup that has just been shown to slide in
        constexpr double kRetry = 3;     // s, before a tap that had no effect is repeated
        for (const Json& tap : taps.Items()) {
            const std::string x = tap["x"].Dump(), y = tap["y"].Dump(), button = tap["presses"].String();
            if (!Await([&] { return cues >= tap["cuesBefore"].Int(); }, kPatience)) {
                throw std::runtime_error(fmt::format("the game never got as far as the tap on {}", button));
            }
            Await([] { return false; }, kSettle);
            for (int attempt = 0;; ++attempt) {
                if (attempt == 5)
                    throw std::runtime_error(fmt::format("the tap on {} has no effect", button));
                Command({"mousemove", "--window", "%1", x, y, "click", "1"});
                if (Await([&] { return !lastPressed.empty(); }, kRetry)) break;
            }
            if (const std::string pressed = std::exchange(lastPressed, {}); pressed != button) {
                throw std::runtime_error(fmt::format("the tap on {} pressed {}", button, pressed));
            }
        }
    }

    /// Without a window manager, this is what minimising comes to.
    void Minimise() { Command({"windowunmap"}); }

    Idling LeaveAlone(const std::string& where) {
        constexpr double kLongestPass = 8; // s, of a loop that has just begun when it is time to rest
        constexpr double kSeconds = 8;
        Await([] { return false; }, Ambient::kSecondsAwake + kLongestPass);
        const double cpuBefore = game.CpuSeconds();
        const int framesBefore = frames;
        Await([] { return false; }, kSeconds);
        return {where, (frames - framesBefore) / kSeconds, 100 * (game.CpuSeconds() - cpuBefore) / kSeconds};
    }

private:
    /// Reads the game's lines until the condition holds, for at most so many seconds. False if it never did.
    bool Await(const std::function<bool()>& condition, double seconds) {
        for (const double end = WallMs() + seconds * 1000; !condition();) {
            const double left = (end - WallMs()) / 1000;
            if (left <= 0) return false;
            const std::optional<std::string> line = game.ReadLineWithin(std::min(left, 0.05));
            if (!line) continue;
            if (IsFrame(*line)) {
                ++frames;
            } else if (IsCue(*line)) {
                ++cues;
                if (const std::string_view button = Pressed(*line); !button.empty()) lastPressed = button;
            }
        }
        return true;
    }

    void Command(std::vector<std::string> words) {
        words.insert(words.begin(), {"xdotool", "search", "--name", "Quarter Turn"});
        Process(words, {display}).Finish();
    }

    Process server;
    std::string display;
    Process game;
    int frames = 0;
    int cues = 0;
    std::string lastPressed;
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
    for (const std::string place : {"lobby", "town", "level", "pause"}) {
        game.Replay(routes[place]);
        results.push_back(game.LeaveAlone(place));
    }
    game.Minimise();
    results.push_back(game.LeaveAlone("minimised"));
    return results;
}

} // namespace bench
