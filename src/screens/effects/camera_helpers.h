#pragma once

#include "core/prelude.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {
class Camera;
}

namespace game {

/// A rectangle of the interface by which a camera is dragged about, within bounds.
class ScrollCamera : public Placed<ScrollCamera>, public PointerHandler, public DragHandler {
public:
    ScrollCamera(Object& cam, Vec2 cameraBound);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// World units for each screen pixel.
    float velocity = 0.4f;
    /// The camera stays within half of x to either side, and from 0 up to y.
    Vec2 CameraBound;

private:
    Ref<Object> cam;
    Vec2 prevPos{0}; // screen pixels, y up
};

/// Stretches a flat backdrop along its z axis in proportion to what a camera sees at its distance.
class FitScreenScaler : public Component {
public:
    explicit FitScreenScaler(Camera& camera);

    void Fit();

private:
    Ref<Camera> camera;
};

} // namespace game
