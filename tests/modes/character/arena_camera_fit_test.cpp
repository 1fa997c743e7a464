/*
 * Builds a square room, changes the window's size and checks where the room's corners land on the
 * screen against the limits that ArenaCameraFit gives. Seen turns the room into a screen
 * rectangle, which both tests compare with the margins. After each resize one frame has to run
 * before measuring, so that the camera can follow the new size. The first test covers the margins
 * given as fractions of the window, the second the tilt and the clear bands above and below.
 */
#include "modes/character/arena/arena_camera_fit.h"

#include <gtest/gtest.h>

#include "engine/frames.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "modes/character/arena/character_arena.h"
#include "platform/input.h"

namespace game {
namespace {

/// The least and the most of the screen's x and y over the corners of the room's floor and wall tops.
struct Extent {
    // Starts inside out, so the first corner measured replaces both ends.
    Vec2 low{1e9f};
    Vec2 high{-1e9f};
};

// Projects the eight corners of a box centred on the origin: a width of 14 gives x of -7 and 7,
// and y is taken at the floor and at 1.2.
Extent Seen(const Camera& camera, float width, float depth) {
    Extent extent;
    for (const float x : {-width / 2, width / 2})
        for (const float y : {0.0f, 1.2f})
            for (const float z : {-depth / 2, depth / 2}) {
                const Vec2 at(camera.WorldToScreen({x, y, z}));
                extent.low = glm::min(extent.low, at);
                extent.high = glm::max(extent.high, at);
            }
    return extent;
}

TEST(ArenaCameraFit, TheWholeRoomShowsBetweenTheMarginsOnNarrowWideAndResizedWindows) {
    ArenaShape shape;
    shape.width = 14;
    shape.depth = 14;
    shape.walls = ArenaShape::OuterWalls(shape.width, shape.depth);
    shape.playerAt = {0, 0, -5};
    platform::SetScreenSize({540, 960});
    CharacterArena& arena = CharacterArena::Build(ActiveScene(), shape);
    const Camera& camera = *arena.ViewCamera();
    const ArenaCameraFit& fit = *camera.object.Get<ArenaCameraFit>();
    // One camera goes through all the sizes in turn, so each pass is also a resize from the one
    // before.
    for (const platform::ScreenSize size : {platform::ScreenSize{540, 960}, {1080, 1350}, {1080, 1920}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        platform::SetScreenSize(size);
        RunFrames(1);
        const Extent seen = Seen(camera, shape.width, shape.depth);
        const Vec2 window(size.width, size.height);
        // The margins are fractions of the window, with one pixel of slack: a side of 0.1 in a
        // window 540 wide would mean x from 54 to 486.
        EXPECT_GE(seen.low.x, window.x * fit.side - 1);
        EXPECT_LE(seen.high.x, window.x * (1 - fit.side) + 1);
        EXPECT_GE(seen.low.y, window.y * fit.top - 1) << "clear of the title and the compass";
        EXPECT_LE(seen.high.y, window.y * (1 - fit.bottom) + 1);
        // Not lost in the middle either: the room fills the width it is given.
        EXPECT_GT(seen.high.x - seen.low.x, window.x * (1 - 2 * fit.side) * 0.9f);
        // The two ends add up to the window's width when the room is centred: from 40 to 500 in
        // 540, for example.
        EXPECT_NEAR(seen.low.x + seen.high.x, window.x, 2) << "and stands in the middle";
    }
}

TEST(ArenaCameraFit, ATallWindowTiltsTheCameraToFillTheBandBetweenTheInterfaceAndTheThumbs) {
    ArenaShape shape;
    shape.width = 14;
    shape.depth = 14;
    shape.walls = ArenaShape::OuterWalls(shape.width, shape.depth);
    shape.playerAt = {0, 0, -5};
    platform::SetScreenSize({1080, 1920});
    CharacterArena& arena = CharacterArena::Build(ActiveScene(), shape);
    const Camera& camera = *arena.ViewCamera();
    ArenaCameraFit& fit = *camera.object.Get<ArenaCameraFit>();
    // Read before the loop runs a frame, as the angle that every later tilt is measured against.
    const float given = fit.Tilt();

    struct Case {
        platform::ScreenSize size;
        bool steeper;
    };
    float lastTilt = 0;
    // Ordered from the widest window to the tallest, from 0.625 to about 2.8 times as high as
    // wide; the check against lastTilt depends on this order.
    for (const Case& c : {Case{{1600, 1000}, false}, Case{{1200, 1600}, true}, Case{{540, 960}, true},
                          Case{{1080, 2400}, true}, Case{{720, 2000}, true}}) {
        SCOPED_TRACE(testing::Message() << c.size.width << "x" << c.size.height);
        platform::SetScreenSize(c.size);
        RunFrames(1);
        const Vec2 window(c.size.width, c.size.height);
        // The fit's own half sizes are doubled here, with y standing for the room's depth.
        const Extent seen = Seen(camera, 2 * fit.halfSize.x, 2 * fit.halfSize.y);
        EXPECT_GE(seen.low.x, window.x * fit.side - 1);
        EXPECT_LE(seen.high.x, window.x * (1 - fit.side) + 1);
        // ClearAbove and ClearBelow are in pixels, unlike the fractions side, top and bottom.
        EXPECT_GE(seen.low.y, fit.ClearAbove() - 1) << "clear of the level's bar";
        EXPECT_LE(seen.high.y, window.y - fit.ClearBelow() + 1) << "clear of the thumbs' controls";
        EXPECT_GE(fit.Tilt(), given - 0.01f) << "never flatter than it was set";
        EXPECT_LE(fit.Tilt(), fit.steepest + 0.01f);
        EXPECT_GE(fit.Tilt(), lastTilt - 0.01f) << "the taller the window, the steeper";
        lastTilt = fit.Tilt();
        if (!c.steeper) {
            EXPECT_NEAR(fit.Tilt(), given, 0.01f) << "a wide window keeps the angle";
            // The checks below hold only for windows that make the camera tilt.
            continue;
        }
        EXPECT_GT(fit.Tilt(), given + 1);
        EXPECT_GT(seen.high.x - seen.low.x, window.x * (1 - 2 * fit.side) * 0.97f) << "the width holds it";
        const float band = window.y - fit.ClearAbove() - fit.ClearBelow();
        // Either the room fills the band, or the camera already looks down as steeply as it may.
        if (fit.Tilt() < fit.steepest - 0.1f) {
            EXPECT_GT(seen.high.y - seen.low.y, band * 0.97f);
        }
        // Twice the middle of the band: a height of 2000 with 200 clear above and 400 below leaves
        // 200 to 1600, which adds up to 1800.
        EXPECT_NEAR(seen.low.y + seen.high.y, fit.ClearAbove() + window.y - fit.ClearBelow(), 3)
            << "in the middle of the band";
    }
}

} // namespace
} // namespace game
