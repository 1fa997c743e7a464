#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace game {

/// The first step of start-up: settles the player's consent, asking for it if need be.
class PopupGDPRManager final : public Component {
public:
    /// Ends by calling `ActInitDone` once, in a later frame, whatever the answer or the error.
    void CheckGDPR();

    std::function<void()> ActInitDone;

private:
    void OnConsentUpdated(const std::string& error);
    void OnFormDismissed(const std::string& error);
};

} // namespace game
