/*
 * Keeps the player's consent answer in the preferences and reads it anew for each status, so no
 * copy in memory can go stale. An under-age update and an answered form both write through
 * StoreConsent, and callbacks wait for a pump.
 */
#include "platform/services/local/local_consent.h"

#include "platform/services/consent.h"
#include "platform/services/reachability.h"
#include "platform/services/service_pump.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

constexpr std::string_view kAnswerKey = "platform.consent";

ConsentForm consentForm;

class LocalConsent final : public ConsentService {
public:
    ConsentStatus Status() const override {
        return ParseEnum<ConsentStatus>(Preferences::GetString(kAnswerKey)).value_or(ConsentStatus::Required);
    }

    void Update(bool underAgeOfConsent, Done done) override {
        // This replaces an earlier Given too, and takes effect before the callback runs.
        if (underAgeOfConsent) StoreConsent(false);
        AnswerLater([done] { done(IsNetworkReachable() ? "" : "no network"); });
    }

    void ShowFormIfRequired(Done done) override {
        // Status is read in the pump, not at the call, so an answer stored in between keeps the
        // form from showing.
        AnswerLater([this, done] {
            if (Status() != ConsentStatus::Required) return done("");
            if (!consentForm) return done("there is no consent form");
            consentForm([done](bool agreed) {
                // Stored before `done` is queued, so `done` already sees the new status.
                StoreConsent(agreed);
                AnswerLater([done] { done(""); });
            });
        });
    }

    /// The local ads use nothing about the player, so either answer allows them.
    bool CanRequestAds() const override { return Status() != ConsentStatus::Required; }
};

} // namespace

ConsentService& Consent() {
    static LocalConsent service;
    return service;
}

void SetConsentForm(ConsentForm form) {
    consentForm = std::move(form);
}

void StoreConsent(bool agreed) {
    Preferences::SetString(kAnswerKey, EnumName(agreed ? ConsentStatus::Given : ConsentStatus::Refused));
}

} // namespace platform
