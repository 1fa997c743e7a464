#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/input.h"

struct SDL_Window;
union SDL_Event;
struct SDL_TouchFingerEvent;

namespace platform {

/// The part of a window that shows the game, in pixels.
struct Viewport {
    int left = 0;
    int top = 0;
    ScreenSize size;
    ScreenSize window;

    bool operator==(const Viewport&) const = default;
};

/// The largest centred view between 9:21 and 3:4.
Viewport FitPortrait(ScreenSize window);

struct WindowOptions {
    std::string title;
    /// A window on a display shrinks if it would not fit there.
    ScreenSize size;
    bool vsync = true;
    /// Needs no display, and leaves the screen size as it is.
    bool offscreen = false;
};

/// The game's window with its OpenGL ES 3 context.
class Window {
public:
    /// Without a display or GL, logs one line that says so and gives null.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    Window(const Window&) = delete;
    ~Window();

    /// Feeds what has happened into the input state and the screen size. Once a frame, before it runs.
    void PumpEvents();
    bool CloseRequested() const { return closeRequested; }
    bool IsMinimised() const { return minimised; }
    const Viewport& GetViewport() const { return viewport; }

    /// Whether what was last presented has been lost, as when the window was uncovered or resized.
    bool NeedsRedraw() const { return needsRedraw; }
    /// Counts it as lost.
    void Invalidate() { needsRedraw = true; }
    void Present();

    /// Sleeps until there is something for PumpEvents, or for this long.
    void WaitForEvent(float seconds);
    /// Sleeps until the next frame is due. Gives the seconds since the last call.
    float WaitForNextFrame(int framesPerSecond);

private:
    Window() = default;
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void CancelFingers();
    void UpdateViewport();
    ScreenPoint ToScreen(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    Viewport viewport;
    /// The system's names of the fingers on the screen, and the ids the game knows them by.
    struct FingerName {
        int64_t device;
        int64_t finger;
        int id;
    };
    std::vector<FingerName> fingers;
    /// Pixels to each of the window system's points.
    float density = 1;
    bool closeRequested = false;
    bool minimised = false;
    bool needsRedraw = true;
    /// In seconds on the steady clock.
    double lastFrame = 0;
    double frameDue = 0;
};

} // namespace platform
