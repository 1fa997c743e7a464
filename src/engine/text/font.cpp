/*
 * Reads glyph metrics and outlines from two font files through FreeType. FindGlyph caches index
 * and advance by weight and character, while GlyphContours loads the outline on each call and
 * flattens it into points measured in ems. CanDraw and DrawableText use FindGlyph to drop what
 * either weight lacks.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <unordered_map>

#include "engine/assets/content.h"
#include "engine/text/utf8.h"
#include "platform/log.h"

namespace engine {
namespace {

/// A font file and the characters that have been looked up in it.
struct Font {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;

    explicit Font(const char* file) {
        const std::string path = ContentPath(file);
        // FreeType returns 0 on success, so the face is opened only once the library is up. After
        // a failure face is null, which FindGlyph and GlyphContours check.
        if (FT_Init_FreeType(&library) || FT_New_Face(library, path.c_str(), 0, &face)) {
            platform::LogError("Cannot read the font {}", path);
        }
    }
    Font(const Font&) = delete;
    // Frees the face too, as it belongs to the library.
    ~Font() { FT_Done_FreeType(library); }
};

Font& FontOf(FontWeight weight) {
    // Both files are opened at the first call, whichever weight it asks for.
    static Font medium("fonts/Mplus2-Medium.otf");
    static Font extraBold("fonts/Mplus2-ExtraBold.otf");
    return weight == FontWeight::Medium ? medium : extraBold;
}

/// Receives an outline from FreeType and flattens its curves.
struct ContourSink {
    float emsPerUnit;
    std::vector<std::vector<Vec2>> contours;

    Vec2 ToEms(const FT_Vector* point) const { return Vec2(point->x, point->y) * emsPerUnit; }

    void AddCubic(Vec2 b, Vec2 c, Vec2 d) {
        constexpr int kSteps = 8;
        // A copy, because push_back may move the points while the loop still needs this one.
        const Vec2 a = contours.back().back();
        for (int step = 1; step <= kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps;
            const float s = 1 - t;
            // The cubic Bézier sum, with a and b grouped under s squared, c and d under t squared.
            // Halfway the weights are 1/8, 3/8, 3/8 and 1/8; at the last step s is 0 and the point
            // is d.
            contours.back().push_back(s * s * (s * a + 3 * t * b) + t * t * (3 * s * c + t * d));
        }
    }

    static int MoveTo(const FT_Vector* to, void* user) {
        auto& sink = *static_cast<ContourSink*>(user);
        sink.contours.push_back({sink.ToEms(to)});
        return 0;
    }

    static int LineTo(const FT_Vector* to, void* user) {
        auto& sink = *static_cast<ContourSink*>(user);
        sink.contours.back().push_back(sink.ToEms(to));
        return 0;
    }

    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& sink = *static_cast<ContourSink*>(user);
        const Vec2 middle = sink.ToEms(control);
        const Vec2 end = sink.ToEms(to);
        // A quadratic curve is the cubic whose control points lie two thirds of the way from each
        // end to the middle: for 0, 3 and 9 they are 2 and 5.
        sink.AddCubic(Lerp(middle, sink.contours.back().back(), 1 / 3.0f), Lerp(middle, end, 1 / 3.0f), end);
        return 0;
    }

    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        auto& sink = *static_cast<ContourSink*>(user);
        sink.AddCubic(sink.ToEms(first), sink.ToEms(second), sink.ToEms(to));
        return 0;
    }
};

} // namespace

Glyph FindGlyph(FontWeight weight, char32_t character) {
    Font& font = FontOf(weight);
    // A character the font lacks is cached as well, with index 0, so it is looked up only once.
    const auto [entry, isNew] = font.glyphs.try_emplace(character, Glyph{.weight = weight});
    Glyph& glyph = entry->second;
    if (isNew && font.face) {
        glyph.index = FT_Get_Char_Index(font.face, character);
        FT_Fixed advance = 0;
        // Without scaling the advance comes in font units, so dividing by the units per em gives
        // ems: 500 of 1000 is 0.5.
        FT_Get_Advance(font.face, glyph.index, FT_LOAD_NO_SCALE, &advance);
        glyph.advance = static_cast<float>(advance) / font.face->units_per_EM;
    }
    return glyph;
}

bool CanDraw(char32_t character) {
    // Control characters and U+FFFD, the replacement character, are refused even if the fonts have
    // glyphs for them.
    const bool printable =
        character >= 0x20 && !(character >= 0x7F && character < 0xA0) && character != 0xFFFD;
    return printable && FindGlyph(FontWeight::Medium, character).index != 0 &&
           FindGlyph(FontWeight::ExtraBold, character).index != 0;
}

// The limit counts kept characters, not bytes, and 0 means no limit.
std::string DrawableText(std::string_view text, size_t limit) {
    std::string kept;
    for (size_t count = 0; !text.empty() && (limit == 0 || count < limit);) {
        const std::string_view from = text;
        if (!CanDraw(TakeCodePoint(text))) continue;
        // TakeCodePoint has moved text past the character, so the difference in size is the number
        // of bytes it took.
        kept += from.substr(0, from.size() - text.size());
        ++count;
    }
    return kept;
}

std::vector<std::vector<Vec2>> GlyphContours(const Glyph& glyph) {
    const FT_Face face = FontOf(glyph.weight).face;
    if (!face || FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE)) return {};
    ContourSink sink{.emsPerUnit = 1.0f / face->units_per_EM};
    // The shift and delta left out here are zero, so the points arrive in plain font units, as
    // ToEms expects.
    const FT_Outline_Funcs steps{ContourSink::MoveTo, ContourSink::LineTo, ContourSink::ConicTo,
                                 ContourSink::CubicTo};
    FT_Outline_Decompose(&face->glyph->outline, &steps, &sink);
    // A member of a local is not moved by a plain return, so without std::move the contours would
    // be copied.
    return std::move(sink.contours);
}

} // namespace engine
