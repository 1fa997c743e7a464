#include "engine/animation/ambient.h"

#include <gtest/gtest.h>

#include "engine/frames.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "platform/input.h"

namespace engine {
namespace {

TEST(Ambient, RestsAtItsStartWhenThePlayerIsAwayAndWakesOnInput) {
    Object& swinging = ActiveScene().Create("swinging");
    Ambient::Swing(TweenScale(swinging, 2, 0.7f));
    const auto moves = [&] {
        const Vec3 before = swinging.LocalScale();
        RunFrames(10);
        return swinging.LocalScale() != before;
    };

    RunSeconds(Ambient::kSecondsAwake - 2);
    EXPECT_TRUE(moves());
    EXPECT_EQ(Ambient::Delta(), Time::Delta());

    RunSeconds(4);
    EXPECT_FALSE(moves());
    EXPECT_NEAR(swinging.LocalScale().x, 1, 0.05f);
    EXPECT_EQ(Ambient::Delta(), 0);

    platform::FeedPointerMove({10, 10});
    EXPECT_TRUE(moves());
    EXPECT_EQ(Ambient::Delta(), Time::Delta());
}

} // namespace
} // namespace engine
