#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Removes the first character from a text that is not empty and returns it; U+FFFD for a bad byte.
char32_t TakeCodePoint(std::string_view& text);

size_t CountCodePoints(std::string_view text);

/// The first `count` characters.
std::string_view FirstCodePoints(std::string_view text, size_t count);

/// The text with its letters a to z in capitals; every other character, in any script, as it was.
std::string UpperAscii(std::string text);

} // namespace engine
