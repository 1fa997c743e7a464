#pragma once

#include "engine/math/math.h"

// All canvases share one space: design pixels from the middle of the view, y up. It is the world space
// of interface objects. It is scaled so that the design area just fits; a taller or wider view shows more.
namespace engine {

class Camera;

inline constexpr Vec2 kDesignSize{1080, 1920};

/// Screen pixels to one design pixel.
float CanvasScale();
/// What the screen shows of the canvas.
Bounds2 ViewBounds();

/// Screen points are pixels from the top left, y down.
Vec2 ScreenToCanvas(Vec2 screenPoint);
Vec2 CanvasToScreen(Vec2 canvasPoint);
/// Where the pointer is on the canvas.
Vec2 PointerOnCanvas();

/// The point of the canvas that covers a point of the camera's world.
Vec2 WorldToCanvas(const Camera& camera, Vec3 worldPoint);

} // namespace engine
