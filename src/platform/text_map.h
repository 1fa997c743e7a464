#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Texts by name: the shape of the settings, the remote values and the services' own small records.
using TextMap = std::map<std::string, std::string, std::less<>>;

/// Reads a flat JSON object. Numbers and booleans become their text; anything nested is refused.
std::optional<TextMap> ParseTextMap(std::string_view json);
std::string ToJson(const TextMap& map);

/// A JSON string literal. Bytes that are not UTF-8 are replaced.
std::string QuoteJson(std::string_view text);

} // namespace platform
