/*
 * Passes each event to a single optional tap and turns event parameters into JSON. Without a tap a
 * reported event goes nowhere.
 */
#include "platform/services/service_event.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/text_map.h"

namespace platform {
namespace {

std::function<void(const ServiceEvent&)> eventTap;

std::string ValueToJson(const std::string& text) {
    return QuoteJson(text);
}

std::string ValueToJson(std::int64_t integer) {
    return std::to_string(integer);
}

// JSON has no NaN or infinity, so those become null. A whole 2.0 comes out as 2.0, while 1e+20
// stays as it is because of its e.
std::string ValueToJson(double real) {
    // The point is kept so that a reader can tell a whole real from an integer.
    if (!std::isfinite(real)) return "null";
    const std::string text = fmt::format("{}", real);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

} // namespace

void SetServiceEventTap(std::function<void(const ServiceEvent&)> tap) {
    eventTap = std::move(tap);
}

void ReportServiceEvent(const ServiceEvent& event) {
    if (eventTap) eventTap(event);
}

std::string ToJson(const EventParams& params) {
    std::string members;
    for (const EventParam& param : params) {
        // No comma precedes the first member: a=1 and b=2.0 give {"a":1,"b":2.0}. A repeated name
        // is written again, not merged.
        members += (members.empty() ? "" : ",") + QuoteJson(param.name) + ":" +
                   std::visit([](const auto& value) { return ValueToJson(value); }, param.value);
    }
    return "{" + members + "}";
}

} // namespace platform
