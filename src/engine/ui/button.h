#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

/// A rectangle that can be clicked. It draws nothing: its look is its children, and its events let
/// that look follow its state.
class Button : public Placed<Button>, public PointerHandler {
public:
    Button();

    /// A button that is not interactable still stops the pointer.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Held down with the pointer over it.
    bool IsPressed() const { return pressed; }
    /// As a tap would; nothing happens unless it is active, enabled and interactable.
    void Click();

    Event<> onClick;
    /// They come in pairs, however the press ends: let go, slid off, dragged away or switched off.
    Event<> onPress;
    Event<> onRelease;
    Event<bool> onInteractableChanged;

    /// A subclass that overrides this must call it.
    void OnDisable() override;

    bool AcceptsPresses() const override { return interactable; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnPointerEnter(const PointerEvent&) override { SetPressed(held); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }

private:
    void EndPress();
    void SetPressed(bool value);

    bool interactable = true;
    /// The press that began here goes on, wherever the pointer now is.
    bool held = false;
    bool pressed = false;
};

} // namespace engine
