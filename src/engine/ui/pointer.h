#pragma once

#include "engine/math/math.h"

namespace engine {

/// Positions are on the canvas; CanvasToScreen turns them into pixels.
struct PointerEvent {
    Vec2 position{0};
    /// Where the present or the last press began.
    Vec2 pressPosition{0};
    /// Since the last frame; for the first event of a drag, since the press.
    Vec2 delta{0};
};

/// A second base for a component that answers the pointer. Something on or below its object must take
/// hits; the nearest object with an enabled handler, from the one hit upwards, gets the events.
class PointerHandler {
public:
    /// While this is false the handler still stands in the pointer's way, but gets no presses or clicks.
    virtual bool AcceptsPresses() const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press is over: let go anywhere, or taken over by a drag further up.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, if the press ended on the same object and never became a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// A second base for a component that is dragged or scrolled. The nearest enabled one that accepts the
/// movement, from the object hit upwards, gets it.
class DragHandler {
public:
    /// A press has landed on or below it. Returning true keeps the press from the pointer handlers, as a
    /// list does that is being stopped in mid-flight.
    virtual bool CatchPress() { return false; }
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// Positive is away from the player. Returns whether it was used.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};

} // namespace engine
