/*
 * Keeps two recordings, the frame on show and the next one, and draws only when they differ or the
 * window asks for it. A frame runs the passes in rising order, with the cameras at 0, and resets
 * the list's state before each, so that no transform, clip or alpha carries over.
 */
#include "engine/render/display.h"

#include <map>

#include "engine/render/backend/painter.h"
#include "engine/render/camera.h"
#include "platform/window.h"

namespace engine {
namespace {

using DrawPasses = std::multimap<int, std::function<void(DrawList&)>>;

void RecordCameras(DrawList& list) {
    for (const Camera* camera : Camera::All()) camera->Record(list);
}

DrawPasses& Passes() {
    static DrawPasses passes{{0, RecordCameras}};
    return passes;
}

} // namespace

void AddDrawPass(int order, std::function<void(DrawList&)> record) {
    Passes().emplace(order, std::move(record));
}

void RecordFrame(DrawList& list) {
    list.Clear();
    for (const auto& [order, record] : Passes()) {
        list.ResetState();
        record(list);
    }
}

Display::Display(platform::Window& window) : window(window), painter(std::make_unique<Painter>()) {}

Display::~Display() = default;

bool Display::Update() {
    if (window.IsMinimised()) return false;
    RecordFrame(recorded);
    if (!window.NeedsRedraw() && recorded.Commands() == shown.Commands()) return false;
    // When the window itself needs redrawing, its contents cannot be built on, so no earlier list
    // is handed over.
    painter->Redraw(recorded, window.GetViewport(), window.NeedsRedraw() ? nullptr : &shown);
    window.Present();
    std::swap(recorded, shown);
    return true;
}

std::optional<int> Display::SaveScreenshot(const std::string& path) {
    // This overwrites the spare list and leaves the shown one alone, so the next Update still
    // compares with what the window holds.
    RecordFrame(recorded);
    if (!painter->DrawToBitmap(recorded, platform::GetScreenSize()).SavePng(path)) return std::nullopt;
    return DrawCalls();
}

void Display::SetSmoothEdges(bool smooth) {
    painter->SetSmoothEdges(smooth);
}

int Display::DrawCalls() const {
    return painter->DrawCalls();
}

int Display::Triangles() const {
    return painter->Triangles();
}

} // namespace engine
