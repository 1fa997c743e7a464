/*
 * Lays out short strings, mostly in one box of 300 by 200, and checks the lines, glyphs, sizes and
 * links that come back. Positions are compared with the box's own edge and middle, so no glyph
 * width is written down. The last test cuts and counts UTF-8 text directly.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr Bounds2 kBox{{0, 0}, {300, 200}};

TEST(TextLayout, WrapsBetweenWordsAndAlignsEachLine) {
    const TextStyle style{.size = 50, .horizontal = HorizontalAlign::Right, .wrap = true};
    const TextLayout layout = LayOutText("Level complete\n1", style, kBox);
    EXPECT_EQ(layout.lineCount, 3);
    EXPECT_FALSE(layout.overflows);
    ASSERT_EQ(layout.glyphs.size(), 14u);
    // Neither the space nor the newline makes a glyph, so the 14 are 5 + 8 + 1 and the three lines
    // end at 4, 12 and 13.
    for (const int last : {4, 12, 13}) EXPECT_NEAR(layout.glyphs[last].Cell().max.x, 300, 0.01f);
    EXPECT_NEAR(layout.bounds.Center().y, 100, 0.01f);
    EXPECT_EQ(LayOutText("ab", style, {}).lineCount, 2) << "a box with no width must not loop for ever";
}

TEST(TextLayout, ShrinksRatherThanSplitAWordAndOnlyAsFarAsAllowed) {
    const TextLayout shrunk = LayOutText("Congratulations", {.size = 60, .minSize = 20, .wrap = true}, kBox);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_FALSE(shrunk.overflows);
    EXPECT_NEAR(shrunk.bounds.Size().x, 300, 5);

    const TextLayout tooLong = LayOutText("Congratulations", {.size = 60, .minSize = 50}, kBox);
    EXPECT_FLOAT_EQ(tooLong.size, 50);
    EXPECT_TRUE(tooLong.overflows);
}

TEST(TextLayout, ObeysKnownTagsAndOnlyInRichText) {
    SetInlineSprites({"icons/gold"});
    const std::string text =
        "<color=#FF0000>a</color><size=200%>b</size><link=\"terms\">c</link><sprite=0><x>";
    const TextLayout rich = LayOutText(text, {.size = 20, .rich = true}, kBox);
    // The letters a, b and c and the sprite make four glyphs; the unknown tag stays as text and
    // adds its three characters.
    ASSERT_EQ(rich.glyphs.size(), 7u);
    EXPECT_EQ(rich.glyphs[0].color, Color::Hex(0xFF0000));
    EXPECT_FALSE(rich.glyphs[1].color);
    EXPECT_EQ(rich.glyphs[1].size, 40);
    EXPECT_EQ(rich.LinkAt(rich.glyphs[2].Cell().Center()), "terms");
    EXPECT_FALSE(rich.LinkAt(rich.glyphs[3].Cell().Center()));
    EXPECT_EQ(rich.glyphs[3].sprite.Key(), "icons/gold");

    EXPECT_EQ(LayOutText(text, {}, kBox).glyphs.size(), text.size());
}

TEST(Utf8, CountsCharactersAndSurvivesBadBytes) {
    EXPECT_EQ(FirstCodePoints("Côte", 2), "Cô");
    // The stray byte, the z and the cut-off sequence count as one each: four bytes, three
    // characters.
    EXPECT_EQ(CountCodePoints("\x80z\xE2\x82"), 3u);
}

} // namespace
} // namespace engine
