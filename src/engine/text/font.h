#pragma once

#include <cstdint>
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

/// The glyph's closed contours as short straight steps, in ems from the pen position, y up.
std::vector<std::vector<Vec2>> GlyphContours(const Glyph& glyph);

} // namespace engine
