#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/widget.h"

namespace engine {

/// Keeps its interface object where a camera sees a point of the world, so that a price label, a fill bar
/// or a health bar stands over a building or a figure, drawn by the kit and always facing the player.
/// It is placed once a frame after every update and late update, so it keeps up with a target or a camera
/// that moves late. While the point is behind the camera (unless it is kept inside the window), or the
/// target or camera is gone or inactive, its object and everything below it is hidden and lets the pointer
/// through.
class WorldAnchor : public Placed<WorldAnchor> {
public:
    Ref<Object> target;
    /// Null: the main camera.
    Ref<Camera> camera;
    /// Added to the target's position, in world units: a label over a head is (0, 2, 0).
    Vec3 offset{0};
    /// Above 0, the distance in front of the camera at which the object has the scale 1, in world units.
    /// It then grows nearer and shrinks further, in step with the world, between the two limits. An
    /// orthographic camera leaves it at 1.
    float scaleDistance = 0;
    float minScale = 0.25f;
    float maxScale = 4;
    /// At 0 or more, a point outside the window, or behind the camera, shows on the window's edge, so many
    /// design pixels in, the way it lies from the window's middle: a marker that says where its target is
    /// wherever it stands. Below 0, such a point shows where it falls, and behind the camera not at all.
    float keepInside = -1;
    /// With `keepInside`, rectangles on the canvas that a point kept inside stops short of, so many design
    /// pixels before it would reach one, still the way it lies from the window's middle: the pieces of a
    /// HUD along the edges. The middle itself must lie outside them.
    std::vector<Bounds2> keepClearOf;

    /// Whether the point was in front of the camera, or kept inside the window, when last placed.
    bool IsShown() const { return shown; }
    /// Places it now, as a frame would.
    void Place();

    void OnEnable() override;
    void OnDisable() override;
    void Affect(UiContext& context) const override;

private:
    bool shown = false;
};

} // namespace engine
