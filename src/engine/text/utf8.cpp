/*
 * Decodes UTF-8 one character at a time, and counts or cuts a text by decoding it; the change to
 * capitals works on bytes.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {

char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // The lead byte keeps the bits below its length marker: for C3 A9 that is 3, and 3 << 6 | 0x29
    // makes 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

size_t CountCodePoints(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) TakeCodePoint(text);
    return count;
}

std::string_view FirstCodePoints(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string UpperAscii(std::string text) {
    for (char& c : text) {
        // The bytes of longer characters are 0x80 and up, so they never match.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

} // namespace engine
