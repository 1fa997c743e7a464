#pragma once

#include "core/prelude.h"
#include "engine/ui/button.h"

namespace game {

/// A button that raises `onClick` when it is pressed rather than let go, and can be held.
class TouchButton : public Placed<TouchButton, Button> {
public:
    bool IsDisabled() const { return !IsInteractable(); }
    void SetIsDisabled(bool disabled);

    bool IsHold() const { return buttonIsHold; }
    /// These two hold for one frame: that in which the hold began, or ended.
    bool IsPressed() const { return buttonIsHold && !buttonWasHold; }
    bool IsReleased() const { return !buttonIsHold && buttonWasHold; }

    void OnEnable() override { LetGo(); }
    void OnDisable() override;
    void OnLateUpdate() override { buttonWasHold = buttonIsHold; }
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}

    /// Optional.
    Ref<Graphic> targetImage;
    Color normalColor = kWhite;
    Color pressedColor{0.5f, 0.5f, 0.5f, 1};
    Color disableColor = Color::Hex(0xC8C8C8, 128 / 255.0f);
    Event<> onReleased;

private:
    void LetGo() { buttonIsHold = buttonWasHold = false; }
    void Tint(Color color);

    bool buttonIsHold = false;
    bool buttonWasHold = false;
};

/// Disables a TouchButton for a while.
class ButtonCooldown : public Component {
public:
    ButtonCooldown(TouchButton& button, float duration) : duration(duration), button(button) {}

    void StartCooldown();

    float duration; // seconds

private:
    void OnDisable() override;
    Routine Cool();

    Ref<TouchButton> button;
};

} // namespace game
