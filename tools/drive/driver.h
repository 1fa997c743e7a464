#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/math/math.h"
#include "platform/input.h"
#include "platform/services/service_event.h"

namespace engine {
class Display;
}
namespace platform {
class Window;
}

namespace game {

class Album;

/// What was asked of the driver cannot be done; the game itself is unharmed.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    std::string dataFolder;
    DateTime now{2026, 3, 10, 15, 0, 0}; ///< UTC
    uint64_t seed = 1;
    platform::ScreenSize size;
    /// Where to keep a picture of every screen that is met; nowhere if empty.
    std::string albumFolder;
};

/// Runs the real game with no display, on a clock that moves only when told to. One to a process.
/// Positions are pixels from the top left.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Opens the data folder; nothing of the game runs before Start.
    explicit Driver(const DriverOptions& options);
    ~Driver();

    /// Boots through the start scene, accepting consent, until the loading screen is gone.
    void Start();
    /// Boots and no more: for watching the start scene and its consent form.
    void Launch();
    bool HasStarted() const { return started; }
    /// Shuts down as closing the window does. Without it, the run ends as if killed, as it also does
    /// after a fault escaped a frame.
    void Quit();
    bool HasQuit() const { return quit; }

    void RunFrames(int count);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false if it still does not after `timeoutSeconds`.
    bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds);

    // Each of these runs a frame after the input; a tap is a press and a release.
    void Tap(Vec2 position);
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void PressKey(platform::Key key);
    void Type(std::string_view text);
    /// Presses, moves evenly over `seconds`, and releases.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);

    /// Draws the present frame into a PNG file; gives the number of draw calls.
    int Shot(const std::string& path);

    /// What the game has done to the outside world since this was last called.
    std::vector<platform::ServiceEvent> TakeEvents();

private:
    bool started = false;
    bool quit = false;
    /// What escaped a frame. The game stops there, with nothing of that frame saved.
    std::string fault;
    std::vector<platform::ServiceEvent> events;
    std::unique_ptr<platform::Window> window; // opened by the first shot
    std::unique_ptr<Display> display;
    std::unique_ptr<Album> album;
};

} // namespace game
