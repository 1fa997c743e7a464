#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/draw_list.h"

namespace platform {
class Window;
}

namespace engine {

class Painter;

/// Adds a recorder to every frame from now on. Lower orders are drawn first, and the cameras are at 0.
void AddDrawPass(int order, std::function<void(DrawList&)> record);

/// Records the present frame. It needs no GL and changes nothing in the game.
void RecordFrame(DrawList& list);

/// Shows frames in a window, which must outlive it.
class Display {
public:
    explicit Display(platform::Window& window);
    ~Display();

    /// Draws and presents the frame, unless the window is minimised or shows the same already.
    /// Says whether it drew.
    bool Update();

    /// Draws the frame at the screen's size into a PNG file. Gives the number of draw calls, or logs why
    /// the file could not be written and gives nothing.
    std::optional<int> SaveScreenshot(const std::string& path);

    /// Whether a 3D camera's world has its edges smoothed; it has unless told otherwise.
    void SetSmoothEdges(bool smooth);

    /// Of the frame last drawn.
    int DrawCalls() const;
    int Triangles() const;

private:
    platform::Window& window;
    std::unique_ptr<Painter> painter;
    DrawList shown;
    DrawList recorded;
};

} // namespace engine
