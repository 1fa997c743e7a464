/*
 * Tints a booster button and its badge to match whether it is disabled, and puts its optional hint
 * bubble away on a press.
 */
#include "puzzle/boosters/setup_color_button.h"

#include "puzzle/tutorial/speech_bubble.h"
#include "screens/widgets/touch_button.h"

namespace game {

SetupColorButton::SetupColorButton(TouchButton& button) : btnBooster(button) {
    btnBooster.onClick.Add(this, &SetupColorButton::Apply);
}

void SetupColorButton::Init(bool isDisable) {
    SetDisable(isDisable);
    // Has to follow SetDisable, whose opaque grey it replaces on the main image with one of 0.55
    // opacity. The badge parts keep the opaque grey.
    if (isDisable) mainImage->SetColor(disableColorMain);
}

void SetupColorButton::SetDisable(bool isDisable) {
    const Color color = isDisable ? disableColor : enableColor;
    btnBooster.SetIsDisabled(isDisable);
    mainImage->SetColor(color);
    for (Graphic* part : badgeParts) part->SetColor(color);
}

void SetupColorButton::ShowtutDaily() {
    LogDebug("SHOW DAILY");
    if (hintMessage) hintMessage->PopUp(0.5f, 8);
}

void SetupColorButton::ShowOff() {
    if (hintMessage) hintMessage->ShowOff();
}

void SetupColorButton::Apply() {
    if (hintMessage && hintMessage->object.IsActive()) ShowOff();
}

} // namespace game
