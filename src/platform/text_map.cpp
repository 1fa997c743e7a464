/*
 * Turns flat JSON objects into maps of texts and back. Writing quotes all values, so a number read
 * from 5 is written back as "5".
 */
#include "platform/text_map.h"

#include <nlohmann/json.hpp>

namespace platform {

using nlohmann::json;

std::optional<TextMap> ParseTextMap(std::string_view text) {
    bool nested = false;
    const auto keepFlat = [&](int depth, json::parse_event_t, json&) {
        nested |= depth > 1;
        return !nested;
    };
    const json root = json::parse(text, keepFlat, /*allow_exceptions=*/false);
    // Malformed text yields a discarded value, which is not an object, so it is refused here too.
    if (nested || !root.is_object()) return std::nullopt;
    TextMap map;
    for (const auto& [name, value] : root.items()) {
        // An empty {} or [] holds nothing at depth 2 to set the flag, so it is caught here.
        if (value.is_structured()) return std::nullopt;
        if (!value.is_null()) map[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return map;
}

std::string ToJson(const TextMap& map) {
    std::string members;
    for (const auto& [name, value] : map) {
        members += (members.empty() ? "" : ",") + QuoteJson(name) + ":" + QuoteJson(value);
    }
    return "{" + members + "}";
}

std::string QuoteJson(std::string_view text) {
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace platform
