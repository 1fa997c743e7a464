/*
 * Records the form as shown when it opens, not when it is answered; agreement is kept as 1,
 * refusal as 2.
 */
#include "services/startup/popup_gdpr.h"

#include "platform/storage/preferences.h"

namespace game {

using platform::Preferences;

bool PopupGDPR::IsChecked() {
    if (Preferences::GetInt("showGDPR") == 1) return true;
    Preferences::SetInt("showGDPR", 1);
    Show(true);
    return false;
}

void PopupGDPR::Answer(bool agreed) {
    Preferences::SetInt("agreeGDPR", agreed ? 1 : 2);
    Show(false);
}

} // namespace game
