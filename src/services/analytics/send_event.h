#pragma once

#include "platform/services/analytics.h"
#include "services/startup/game_service.h"

namespace game {

/// The gate that the event builders of this folder share.
inline void SendIfReady(const std::string& name, const platform::EventParams& params) {
    if (GameService::AnalyticsInitialized) platform::AnalyticsBackend().LogEvent(name, params);
}

} // namespace game
