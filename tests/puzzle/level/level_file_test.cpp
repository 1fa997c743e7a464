/*
 * Parses small fixture levels and checks the fields read from them, then spoils one piece of a
 * fixture's text at a time and checks the error. FixtureText returns the raw text so that it can
 * be edited before parsing; Fixture parses it as it stands. The last test leaves level files aside
 * and compares the outlines of plate shapes with areas known from geometry.
 */
#include "puzzle/level/level_file.h"

#include <gmock/gmock.h>

#include "engine/assets/json.h"
#include "engine/math/polygon.h"
#include "puzzle/level/plate_shape.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string FixtureText(std::string_view name) {
    return ReadContent(fmt::format("../fixtures/levels/{}.json", name));
}

LevelFile Fixture(std::string_view name) {
    return ParseLevel(name, Json::Parse(FixtureText(name), name));
}

TEST(LevelFile, ReadsEveryKindOfScrewAndBoard) {
    // The middle one of three holes is the star hole. Screws and blocks are indexed from 0 here.
    EXPECT_THAT(Fixture("star").blocks[0].starHoles, ElementsAre(false, true, false));
    EXPECT_EQ(Fixture("bomb").screws[2].count, 3);
    EXPECT_EQ(Fixture("ice").screws[2].trait, ScrewTrait::Ice);
    EXPECT_EQ(Fixture("hatch").screws[1].trait, ScrewTrait::Hatch);
    EXPECT_THAT(Fixture("chain").screws[4].others, ElementsAre(0, 2));
    EXPECT_THAT(Fixture("key").screws[0].others, ElementsAre(5));
    EXPECT_THAT(Fixture("tangle").screws[5].others, ElementsAre(2));
    EXPECT_EQ(Fixture("special").figure.size(), 3u);
    EXPECT_EQ(Fixture("combo_dash").kind, BoardKind::ComboDash);
}

TEST(LevelFile, RefusesAnInvalidLevelWithItsNameAndTheReason) {
    // In fixture, the text from becomes to, which must lead to an error that contains reason. For
    // example, turning "ooo" into "oo*" leaves 2 plain holes for 3 red screws.
    const struct {
        std::string fixture, from, to, reason;
    } cases[] = {
        {"plain", "box 0,0.2", "bucket 0,0.2", "not a shape"},
        {"plain", "box 0,0.2 1.9 0.5 0.15", "polygon 0 -1,0 1,0.5 1,0 -1,0.6", "crosses itself"},
        {"plain", "box 0,0.2", "box 0,0.8", "plate 0 leaves the play area"},
        {"plain", R"("layer": 1, "color": "7FB8F5", "shape": "box 0,-0.8)",
         R"("layer": 0, "color": "7FB8F5", "shape": "box 0,-0.2)", "overlap on one layer"},
        {"plain", "[0, 0.2]", "[0, -0.2]", "screw 1 lies off its plate"},
        {"plain", "[0, 0.2]", "[-0.6, 0.2]", "too close"},
        {"plain", "red", "mauve", "screw colours"},
        {"plain", "ooo", "ooooo", "2 to 4 holes"},
        {"plain", "ooo", "oo*", "3 red screws for 2 holes"},
        {"plain", "4, 5]", "4, 4]", "takes screw 4 2 times"},
        {"ice", R"("ice": 2)", R"("ice": 2, "bomb": 2)", "only one way"},
        {"ice", R"("ice": 2)", R"("ice": 0)", "must have 1 to"},
        {"key", R"("key": 5)", R"("key": 6)", "cannot be tied"},
        {"chain", R"([-0.7, 0.2])", R"([-0.7, 0.2], "chain": [4])", "can never be freed"},
        {"tangle", R"("tangle": 2)", R"("tangle": 1)", "not tangled with it"},
    };
    for (const auto& [fixture, from, to, reason] : cases) {
        std::string text = FixtureText(fixture);
        // Replaces the first match only. The text must occur in the fixture: if find returns npos,
        // replace throws out_of_range and the test fails.
        text.replace(text.find(from), from.size(), to);
        EXPECT_THAT(
            [&] { ParseLevel("Level7", Json::Parse(text, "Level7")); },
            testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("Level7"), HasSubstr(reason))));
    }
}

TEST(PlateShape, OutlinesHaveTheAreaOfTheirShapeAlsoWhenMirrored) {
    // The box is 2 by 1 with corners of radius 0.5: two square units, less the 1 of the corner
    // squares, plus a circle of pi/4. The polygon is a 2 by 2 square without one unit corner, so
    // 3.
    const std::pair<std::string_view, float> cases[] = {
        {"circle 1,2 0.5", kPi / 4},
        {"ellipse 0,0 1 0.5 30", kPi / 2},
        {"box 0,0 2 1 0.5 20", 1 + kPi / 4},
        {"capsule 0,0 0,1 0.5", 1 + kPi / 4},
        {"stroke 0.5 0,0 1,0", 1 + kPi / 4},
        {"polygon 0 0,0 0,2 1,2 1,1 2,1 2,0", 3},
        {"curve 0,0 0,0 1,0 1,0 0,1 0,1", 0.5f},
        {"star 0,0 1 1 2", 2},
    };
    for (const auto& [text, area] : cases) {
        const PlateShape shape = PlateShape::Parse(text).value();
        EXPECT_EQ(shape.ToString(), text);
        EXPECT_NEAR(SignedArea(shape.Outline()), area, 0.01f) << text;
        // A scale of -2 mirrors the shape and makes its area 4 times as large, so the tolerance
        // grows by 4 too. The area must stay positive, which means that the outline keeps its
        // direction when mirrored.
        EXPECT_NEAR(SignedArea(shape.Placed(-2, {1, 1}).Outline()), 4 * area, 0.04f) << text;
    }
}

} // namespace
} // namespace game
