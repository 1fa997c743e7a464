#pragma once

#include <functional>
#include <string>

#include "platform/enum_names.h"

namespace platform {

NAMED_ENUM(ConsentStatus, Required, Given, Refused);

/// Asks for the player's consent and remembers the answer.
class ConsentService {
public:
    /// The error is empty on success.
    using Done = std::function<void(const std::string& error)>;

    virtual ~ConsentService() = default;

    virtual ConsentStatus Status() const = 0;
    /// Finds out whether this player has to be asked.
    virtual void Update(bool underAgeOfConsent, Done done) = 0;
    virtual void ShowFormIfRequired(Done done) = 0;
    virtual bool CanRequestAds() const = 0;
};

ConsentService& Consent();

} // namespace platform
