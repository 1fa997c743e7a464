/*
 * Clicks on the press instead of the release and tints one image to match, while the cooldown
 * blocks the button for a time after a click.
 */
#include "screens/widgets/touch_button.h"

namespace game {

void TouchButton::SetIsDisabled(bool disabled) {
    SetInteractable(!disabled);
    Tint(disabled ? disableColor : normalColor);
}

void TouchButton::OnDisable() {
    Button::OnDisable();
    LetGo();
    // A disabled button keeps its disabled colour.
    if (!IsDisabled()) Tint(normalColor);
}

void TouchButton::OnPointerDown(const PointerEvent& event) {
    if (IsDisabled()) return;
    Button::OnPointerDown(event);
    buttonIsHold = true;
    Tint(pressedColor);
    // Raised last, so a listener that disables the button has its colour stay.
    onClick.Raise();
}

void TouchButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    buttonIsHold = false; // Also when its own click has disabled it, or it would stay held.
    // After such a click, neither the normal colour nor onReleased follows.
    if (IsDisabled()) return;
    Tint(normalColor);
    onReleased.Raise();
}

void TouchButton::Tint(Color color) {
    if (targetImage) targetImage->SetColor(color);
}

void ButtonCooldown::StartCooldown() {
    // A restart replaces the running wait, so an earlier one can't enable the button too soon.
    StopAllRoutines();
    StartRoutine(Cool());
}

Routine ButtonCooldown::Cool() {
    co_await NextFrame();
    button->SetIsDisabled(true);
    co_await Seconds(duration);
    button->SetIsDisabled(false);
}

void ButtonCooldown::OnDisable() {
    // Stopping the routine would leave the button disabled for good, so it is enabled here.
    StopAllRoutines();
    if (button) button->SetIsDisabled(false);
}

} // namespace game
