#pragma once

// The local consent service asks once. A refusal keeps the local analytics files from being written.

#include <functional>

namespace platform {

/// Shows the form and passes on the player's answer.
using ConsentForm = std::function<void(std::function<void(bool agreed)>)>;

void SetConsentForm(ConsentForm form);

/// Stores an answer as if the player had given it.
void StoreConsent(bool agreed);

} // namespace platform
