/*
 * Converts between screen pixels and the canvas, whose origin is the middle of the view. Both
 * directions read the screen size at each call, so a result is stale once the screen is resized.
 */
#include "engine/ui/canvas_space.h"

#include "engine/render/camera.h"
#include "platform/input.h"

namespace engine {
namespace {

Vec2 ScreenPixels() {
    const platform::ScreenSize size = platform::GetScreenSize();
    // At least one pixel each way, so that no scale is zero and the divisions below hold.
    return glm::max(Vec2(size.width, size.height), Vec2(1));
}

} // namespace

float CanvasScale() {
    // A screen of 1080 by 2400 gives 1 and 1.25; the smaller is taken, and the view is then 2400
    // design pixels tall.
    const Vec2 scale = ScreenPixels() / kDesignSize;
    return std::min(scale.x, scale.y);
}

Bounds2 ViewBounds() {
    const Vec2 half = ScreenPixels() / CanvasScale() * 0.5f;
    return {-half, half};
}

Vec2 ScreenToCanvas(Vec2 screenPoint) {
    return (screenPoint - ScreenPixels() * 0.5f) * Vec2(1, -1) / CanvasScale();
}

Vec2 CanvasToScreen(Vec2 canvasPoint) {
    return ScreenPixels() * 0.5f + canvasPoint * Vec2(1, -1) * CanvasScale();
}

Vec2 PointerOnCanvas() {
    const platform::ScreenPoint pointer = platform::Input().pointer;
    return ScreenToCanvas({pointer.x, pointer.y});
}

Vec2 WorldToCanvas(const Camera& camera, Vec3 worldPoint) {
    return ScreenToCanvas(camera.WorldToScreen(worldPoint));
}

} // namespace engine
