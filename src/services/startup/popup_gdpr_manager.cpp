/*
 * Chains two answers of the consent service: first the updated status, then the form if one is
 * required. An error in either is logged and start-up goes on.
 */
#include "services/startup/popup_gdpr_manager.h"

#include "platform/services/consent.h"
#include "services/while_alive.h"

namespace game {

using platform::Consent;

void PopupGDPRManager::CheckGDPR() {
    LogInfo("Consent status: {}", EnumName(Consent().Status()));
    // If this component is gone when the answer comes, the answer is dropped and `ActInitDone` is
    // not called. That callback has to be set by then, as calling an empty one throws.
    Consent().Update(/*underAgeOfConsent=*/false,
                     WhileAlive(this, std::bind_front(&PopupGDPRManager::OnConsentUpdated, this)));
}

void PopupGDPRManager::OnConsentUpdated(const std::string& error) {
    if (error.empty()) {
        Consent().ShowFormIfRequired(
            WhileAlive(this, std::bind_front(&PopupGDPRManager::OnFormDismissed, this)));
    } else {
        ActInitDone();
        LogError("Consent could not be updated: {}", error);
    }
}

void PopupGDPRManager::OnFormDismissed(const std::string& error) {
    if (!error.empty()) {
        LogError("The consent form could not be shown: {}", error);
    } else if (Consent().CanRequestAds()) {
        LogInfo("Ads may be requested");
    }
    ActInitDone();
}

} // namespace game
