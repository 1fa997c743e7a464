#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// A named text, integer or real that goes with an event.
struct EventParam {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const EventParam&) const = default;
};

using EventParams = std::vector<EventParam>;

/// Something the game did to the world outside it.
struct ServiceEvent {
    /// "analytics", "attribution", "ads", "store", "notification", "sound", "vibration" or "links".
    std::string service;
    std::string name;
    EventParams params;
};

/// Lets a tool or a test watch every event; an empty tap ends that.
void SetServiceEventTap(std::function<void(const ServiceEvent&)> tap);
void ReportServiceEvent(const ServiceEvent& event);

/// A JSON object with the parameters in their order.
std::string ToJson(const EventParams& params);

} // namespace platform
