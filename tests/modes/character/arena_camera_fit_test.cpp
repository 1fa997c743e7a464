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
    Vec2 low{1e9f};
    Vec2 high{-1e9f};
};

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
    for (const platform::ScreenSize size : {platform::ScreenSize{540, 960}, {1080, 1350}, {1080, 1920}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        platform::SetScreenSize(size);
        RunFrames(1);
        const Extent seen = Seen(camera, shape.width, shape.depth);
        const Vec2 window(size.width, size.height);
        EXPECT_GE(seen.low.x, window.x * fit.side - 1);
        EXPECT_LE(seen.high.x, window.x * (1 - fit.side) + 1);
        EXPECT_GE(seen.low.y, window.y * fit.top - 1) << "clear of the title and the compass";
        EXPECT_LE(seen.high.y, window.y * (1 - fit.bottom) + 1);
        // Not lost in the middle either: the room fills the width it is given.
        EXPECT_GT(seen.high.x - seen.low.x, window.x * (1 - 2 * fit.side) * 0.9f);
        EXPECT_NEAR(seen.low.x + seen.high.x, window.x, 2) << "and stands in the middle";
    }
}

} // namespace
} // namespace game
