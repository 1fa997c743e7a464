/*
 * Sets a text in a box: it applies the markup, looks for the largest allowed scale, breaks the
 * lines and places each glyph from the block's top left corner. Lines are broken at the unshrunk
 * size in a room enlarged by 1 / scale, so the same Block code serves measuring, the scale search
 * and the final layout. Distances in a Block run down from its top while the box has y up, hence
 * the subtractions when glyphs are placed.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/markup.h"

namespace engine {
namespace {

// A line's own height is one em, with the capitals in its middle.
constexpr float kAscent = 0.5f + kCapHeight / 2;
// With a cap height of 0.73, a line reaches 0.865 em above its baseline and 0.135 below, so its
// middle lies at 0.365, halfway up the capitals.
constexpr float kDescent = 1 - kAscent;
// Rounding can make a text a hair wider than a box of its own measured size; this slack keeps it
// from wrapping or shrinking there.
constexpr float kFitTolerance = 1.001f;

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float size = 0;
    /// Below the top of the block.
    float baseline = 0;
};

/// The lines of a text at its unshrunk size.
struct Block {
    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsWord = false;

    bool FitsIn(Vec2 room) const {
        return size.x <= room.x * kFitTolerance && size.y <= room.y * kFitTolerance;
    }
};

float Advance(const PlacedGlyph& placed) {
    return placed.glyph.advance * placed.size;
}

/// Where the line that starts at `begin` ends, and where the one after it starts.
struct LineBreak {
    size_t end;
    size_t next;
    bool splitsWord = false;
};

LineBreak FindBreak(const StyledText& text, size_t begin, float width) {
    const auto& characters = text.characters;
    std::optional<LineBreak> lastGap;
    float pen = 0;
    for (size_t i = begin; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        if (code == '\n') return {i, i + 1};
        pen += Advance(characters[i].placed);
        if (code == ' ') {
            // In a run of spaces the end stays at the first one and the next line starts after the
            // last, so neither line's width includes them.
            lastGap = {lastGap && lastGap->next == i ? lastGap->end : i, i + 1};
        } else if (pen > width * kFitTolerance && i > begin) {
            // With no space to break at, the word is split before this character. `i > begin`
            // keeps the first character on the line however narrow the box, or the caller would
            // never advance.
            return lastGap.value_or(LineBreak{i, i, true});
        }
    }
    // One past the end stops BreakLines. A text that ends in '\n' gives its size instead, and so
    // gets an empty last line.
    return {characters.size(), characters.size() + 1};
}

Block BreakLines(const StyledText& text, const TextStyle& style, float width) {
    Block block;
    for (size_t begin = 0; begin <= text.characters.size();) {
        const LineBreak lineBreak = FindBreak(text, begin, style.wrap ? width : INFINITY);
        // An empty line has no characters to take its height from, so it uses the style's size.
        Line line{.begin = begin, .end = lineBreak.end, .size = begin == lineBreak.end ? style.size : 0};
        for (size_t i = line.begin; i < line.end; ++i) {
            line.width += Advance(text.characters[i].placed);
            line.size = std::max(line.size, text.characters[i].placed.size);
        }
        // The line itself fills one em, so only the rest is added: at size 48 and a spacing of
        // 1.25 the gap is 12 and the baselines lie 60 apart.
        const float gap = block.lines.empty() ? 0 : (style.lineSpacing - 1) * line.size;
        line.baseline = block.size.y + gap + kAscent * line.size;
        block.size = {std::max(block.size.x, line.width), line.baseline + kDescent * line.size};
        block.splitsWord |= lineBreak.splitsWord;
        block.lines.push_back(line);
        begin = lineBreak.next;
    }
    return block;
}

/// The largest scale that the style allows at which the text fits with its words whole.
float FindScale(const StyledText& text, const TextStyle& style, Vec2 room) {
    if (style.minSize <= 0 || style.minSize >= style.size) return 1;
    const auto fits = [&](float scale) {
        const Block block = BreakLines(text, style, room.x / scale);
        return !block.splitsWord && block.FitsIn(room / scale);
    };
    if (fits(1)) return 1;
    // `high` is known not to fit. `low` starts at the minimum untested, so that is what comes back
    // if nothing fits. Seven halvings narrow the range to 1/128 of its width.
    float low = style.minSize / style.size;
    float high = 1;
    for (int step = 0; step < 7; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

/// The share of the spare room that goes before the text.
template <class Align>
float LeadingShare(Align align) {
    // Relies on the order of both enums: 0, 1 and 2 give none, half and all of the spare room.
    return static_cast<float>(align) / 2;
}

} // namespace

Bounds2 PlacedGlyph::Cell() const {
    return {origin - Vec2(0, kDescent * size), origin + Vec2(glyph.advance, kAscent) * size};
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (const PlacedGlyph& placed : glyphs) {
        if (placed.link >= 0 && placed.Cell().Contains(point)) return links[placed.link];
    }
    return std::nullopt;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Bounds2& box) {
    StyledText styled = ApplyMarkup(text, style);
    const Vec2 room = box.Size();
    const float scale = FindScale(styled, style, room);
    const Block block = BreakLines(styled, style, room.x / scale);

    const auto leftEdge = [&](float width) {
        return box.min.x + (room.x - width * scale) * LeadingShare(style.horizontal);
    };
    const Vec2 size = block.size * scale;
    const Vec2 topLeft{leftEdge(block.size.x), box.max.y - (room.y - size.y) * LeadingShare(style.vertical)};

    TextLayout layout{.links = std::move(styled.links),
                      .bounds = {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)},
                      .size = style.size * scale,
                      .lineCount = static_cast<int>(block.lines.size()),
                      .overflows = !text.empty() && !block.FitsIn(room / scale)};
    layout.glyphs.reserve(styled.characters.size());
    for (const Line& line : block.lines) {
        Vec2 pen{leftEdge(line.width), topLeft.y - line.baseline * scale};
        for (size_t i = line.begin; i < line.end; ++i) {
            PlacedGlyph& placed = layout.glyphs.emplace_back(styled.characters[i].placed);
            placed.origin = pen;
            placed.size *= scale;
            pen.x += Advance(placed);
        }
        // Set even for an empty text, which still has one line, so a caret has a place to stand.
        layout.end = pen;
    }
    return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    return BreakLines(ApplyMarkup(text, style), style, width).size;
}

} // namespace engine
