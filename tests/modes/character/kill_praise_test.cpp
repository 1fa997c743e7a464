/*
 * Plays the praise banner directly, without characters or a round, and reads its text, scale and
 * tilt at chosen moments. Several kills start large and tilted and shrink into place; a single
 * kill starts from nothing and grows upright. Starting a praise sets its first pose at once, so
 * the tests can read that pose before any frame has run.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/frames.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "modes/character/praise/congratulation.h"

namespace game {
namespace {

Congratulation& MakePraise() {
    Object& canvas = ActiveScene().Create("canvas");
    canvas.Add<Canvas>();
    Congratulation& praise = AddChild<Congratulation>(canvas, "Congratulation").Stretch();
    RunFrames(1);
    return praise;
}

TEST(KillPraise, SeveralKillsDropInTiltedAndNameTheirCount) {
    Congratulation& praise = MakePraise();
    // From four kills on the wording stays the same, which the case of nine shows.
    const std::pair<int, const char*> cases[] = {
        {2, "DOUBLE KILL!"}, {3, "MULTI KILL!"}, {4, "ULTRA KILL!"}, {9, "ULTRA KILL!"}};
    for (const auto& [kills, shown] : cases) {
        praise.PlayMultiKill(kills);
        EXPECT_EQ(praise.Shown(), shown) << kills;
        // The picture starts at five times its size, while the tilt and the 0.8 belong to its
        // holder.
        EXPECT_FLOAT_EQ(praise.image.object.LocalScale().x, 5);
        EXPECT_NEAR(praise.imageHolder.object.LocalAngle(), 20, 1e-3f);
        EXPECT_FLOAT_EQ(praise.imageHolder.object.LocalScale().x, 0.8f);
        RunSeconds(0.1f); // a new praise cuts this one short
    }
    // The last case has already run for 0.1 seconds, so this looks at 0.6 seconds and the next
    // check at 1.2, when the banner has gone.
    RunSeconds(0.5f);
    EXPECT_NEAR(praise.image.object.LocalScale().x, 1.2f, 1e-3f);
    RunSeconds(0.6f);
    EXPECT_FALSE(praise.IsPlaying());
    EXPECT_EQ(praise.image.object.LocalScale().x, 0);
}

TEST(KillPraise, OneKillGrowsFromNothingAtTheMiddleAndAnyOfFourCanBeDrawn) {
    Congratulation& praise = MakePraise();
    std::set<std::string> drawn;
    // The wording is drawn at random. If the four are equally likely, the chance that 60 draws
    // miss one is about one in eight million.
    for (int i = 0; i < 60; ++i) {
        praise.PlaySingleKill();
        drawn.insert(praise.Shown());
    }
    // A std::set keeps its strings sorted, so the list here is in alphabetical order.
    EXPECT_THAT(drawn, testing::ElementsAre("GOOD!", "GREAT!", "PERFECT!", "TOTAL!"));
    EXPECT_EQ(praise.image.object.LocalScale().x, 0);
    EXPECT_EQ(praise.imageHolder.object.LocalAngle(), 0);
    EXPECT_FLOAT_EQ(praise.imageHolder.object.LocalScale().x, 0.5f);
    RunSeconds(0.5f);
    EXPECT_NEAR(praise.image.object.LocalScale().x, 1.5f, 1e-3f);

    // Stopped while the picture is still at 1.5, so the zero below comes from Stop and not from
    // time passing.
    praise.Stop(true);
    EXPECT_FALSE(praise.IsPlaying());
    EXPECT_EQ(praise.image.object.LocalScale().x, 0) << "stopped at its end, with nothing on the screen";
}

} // namespace
} // namespace game
