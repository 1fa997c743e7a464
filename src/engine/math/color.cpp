/*
 * Converts colours from and to hexadecimal text.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/math/math.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "12345G" is refused.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    // "FF000080" splits into FF0000 and an alpha of 128 / 255, about 0.5.
    return text.size() == 6 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.0f);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

} // namespace engine
