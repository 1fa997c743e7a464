#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class FontWeight : uint8_t { Medium, ExtraBold };

/// One character's shape in one of the two fonts.
struct Glyph {
    FontWeight weight = FontWeight::ExtraBold;
    uint32_t index = 0;
    /// In ems.
    float advance = 0;
};

/// The height of capitals and digits, in ems. Text is centred on this, which is what the eye expects.
inline constexpr float kCapHeight = 0.73f;

/// A character that the font lacks gives its empty box.
Glyph FindGlyph(FontWeight weight, char32_t character);

/// Whether a line of text may hold the character: it is printable, and both fonts have a shape for it
/// rather than the empty box.
bool CanDraw(char32_t character);

/// The characters of a UTF-8 text that `CanDraw`, at most `limit` of them (0 for no limit). Bad bytes go.
std::string DrawableText(std::string_view text, size_t limit);

/// The glyph's closed contours as short straight steps, in ems from the pen position, y up.
std::vector<std::vector<Vec2>> GlyphContours(const Glyph& glyph);

} // namespace engine
