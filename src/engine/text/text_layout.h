#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/math/color.h"
#include "engine/text/font.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What decides where a text's characters go. Its colours are a TextPaint.
struct TextStyle {
    FontWeight weight = FontWeight::ExtraBold;
    /// The em, in the units of the box.
    float size = 48;
    /// Above zero: the text shrinks as far as this to fit its box.
    float minSize = 0;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    /// Breaks lines at the box's width. A '\n' always breaks.
    bool wrap = false;
    /// From baseline to baseline, in ems.
    float lineSpacing = 1.25f;
    /// Obeys <color=#RRGGBB|name>, <size=40|120%>, <b>, <u>, <br>, <sprite=N> and <link=id>, and shows any
    /// other tag as it stands. Leave it off for whatever a player typed.
    bool rich = false;

    bool operator==(const TextStyle&) const = default;
};

/// A character, or an inline picture, in its place.
struct PlacedGlyph {
    Glyph glyph;
    /// Drawn in place of the glyph.
    Sprite sprite;
    /// The pen position, on the baseline.
    Vec2 origin{0};
    float size = 0;
    /// From a colour tag.
    std::optional<Color> color;
    bool underlined = false;
    /// An index into TextLayout::links, or -1.
    int link = -1;

    /// The glyph's advance by one line's height.
    Bounds2 Cell() const;
};

/// A text set in a box, in the box's coordinates, y up.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<std::string> links;
    /// What the lines take up.
    Bounds2 bounds;
    /// On the baseline after the last character: where a caret stands.
    Vec2 end{0};
    /// After shrinking.
    float size = 0;
    int lineCount = 0;
    /// The text is larger than the box even after shrinking.
    bool overflows = false;

    /// The id of the link under the point.
    std::optional<std::string> LinkAt(Vec2 point) const;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Bounds2& box);

/// The size that a text takes unshrunk; `width` matters only if the style wraps.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = 1e9f);

/// The pictures that <sprite=0>, <sprite=1> and so on stand for.
void SetInlineSprites(std::vector<Sprite> sprites);

} // namespace engine
