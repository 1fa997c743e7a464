/*
 * Starts a flag from the configured default theme; each tap inverts it, shows or hides the mark to
 * match and broadcasts the new value through the event broker.
 */
#include "screens/settings/button_change_theme.h"

#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "engine/ui/button.h"

namespace game {

ButtonChangeTheme::ButtonChangeTheme(Button& button, Object& darkMark)
    : btnChangeTheme(button), darkMark(darkMark) {}

void ButtonChangeTheme::OnStart() {
    btnChangeTheme->onClick.Add(this, &ButtonChangeTheme::Flip);
    startTheme = Constants::DEFAULT_THEME() == 1;
    // The starting theme only sets the mark; no event is emitted here.
    darkMark->SetActive(!startTheme);
}

void ButtonChangeTheme::Flip() {
    startTheme = !startTheme;
    darkMark->SetActive(!startTheme);
    EventBroker::Instance()->EmitChangeTheme(startTheme);
}

} // namespace game
