/*
 * Saves the mark as the preference value 1; marking leaves the object visible, and the next
 * OnEnable hides it.
 */
#include "screens/tutorial/show_once.h"

#include "platform/storage/preferences.h"

namespace game {

void ShowUntil::OnEnable() {
    if (platform::Preferences::GetInt(Key(), 0) != 1) return;
    showed = true;
    object.SetActive(false);
}

void ShowUntil::MarkAsShowed() {
    platform::Preferences::SetInt(Key(), 1);
    showed = true;
}

} // namespace game
