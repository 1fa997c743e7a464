#include "engine/ui/button.h"

#include "platform/log.h"

namespace engine {

Button::Button() {
    SetTakesHits(true);
}

void Button::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    EndPress();
    onInteractableChanged.Raise(value);
}

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return;
    // tools/bench waits for this line to know which button a tap in a real window pressed.
    platform::LogDebug("Click: {}", object.Path());
    onClick.Raise();
}

void Button::OnDisable() {
    EndPress();
}

void Button::OnPointerDown(const PointerEvent&) {
    held = true;
    SetPressed(true);
}

void Button::OnPointerUp(const PointerEvent&) {
    EndPress();
}

void Button::EndPress() {
    held = false;
    SetPressed(false);
}

void Button::SetPressed(bool value) {
    if (std::exchange(pressed, value) != value) (value ? onPress : onRelease).Raise();
}

} // namespace engine
