/*
 * Colours two lists of graphics: pictures follow only the disabled state, while texts also follow
 * the theme announced by the broker's ChangeTheme event.
 */
#include "screens/settings/color_button.h"

#include "core/config/constants.h"
#include "core/events/event_broker.h"

namespace game {

void ColorButton::OnStart() {
    EventBroker::Instance()->ChangeTheme.Add(this, &ColorButton::ColorTexts);
}

void ColorButton::SetDisable(bool isDisable) {
    // Stored before ColorTexts, which reads it here and again at every later theme change.
    tmpStatus = isDisable;
    for (Graphic* image : listImage) image->SetColor(isDisable ? disableColor : enableColor);
    ColorTexts(Constants::DEFAULT_THEME() == 1);
}

void ColorButton::ColorTexts(bool isLightTheme) {
    const Color enabled = isLightTheme ? enableColorLight : enableColor;
    for (Graphic* text : listText) text->SetColor(tmpStatus ? disableColor : enabled);
}

} // namespace game
