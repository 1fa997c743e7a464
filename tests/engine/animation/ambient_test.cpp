/*
 * Checks how decoration comes to rest once no input has arrived for Ambient::kSecondsAwake, and
 * what wakes it or keeps moving regardless. The tests step frames by hand past that limit, then
 * compare a scale before and after a few more frames to tell motion from rest.
 */
#include "engine/animation/ambient.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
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

    // With the ten frames of moves() this ends about 2.2 s past the limit, time enough for the
    // swing to return to its start scale of 1 rather than stop where the limit caught it.
    RunSeconds(4);
    EXPECT_FALSE(moves());
    EXPECT_NEAR(swinging.LocalScale().x, 1, 0.05f);
    EXPECT_EQ(Ambient::Delta(), 0);

    platform::FeedPointerMove({10, 10});
    EXPECT_TRUE(moves());
    EXPECT_EQ(Ambient::Delta(), Time::Delta());
}

TEST(Ambient, ALoopingClipRestsWithTheDecorationUnlessItsAnimatorKeepsToGameTime) {
    const auto breathing = [](const char* name) -> Object& {
        Object& figure = ActiveScene().Create(name);
        Object& chest = figure.CreateChild("chest");
        auto& animator = figure.Add<Animator>();
        animator.AddClip("idle", 1).Looping().Scale(chest, {{0, 1}, {0.5f, 2}, {1, 1}});
        animator.Play("idle");
        return chest;
    };
    Object& decoration = breathing("decoration");
    Object& player = breathing("player");
    player.Parent()->Get<Animator>()->restsWithAmbient = false;
    const auto moves = [](Object& part) {
        const Vec3 before = part.LocalScale();
        // An odd count matters: the clip peaks on frame 30 of 60, so equal scales on the way up
        // and down lie an even number of frames apart.
        RunFrames(7);
        return part.LocalScale() != before;
    };

    RunSeconds(Ambient::kSecondsAwake + 4);
    EXPECT_FALSE(moves(decoration));
    EXPECT_TRUE(moves(player));
}

TEST(Ambient, ACrossFadeBegunAtRestEasesIntoTheClipsFirstPoseAndHoldsIt) {
    Object& figure = ActiveScene().Create("figure");
    Object& leg = figure.CreateChild("leg");
    auto& animator = figure.Add<Animator>();
    animator.AddClip("walk", 1).Looping().Scale(leg, {{0, 2}, {0.5f, 3}, {1, 2}});
    animator.AddClip("stand", 2).Looping().Scale(leg, {{0, 1}, {1, 1.5f}, {2, 1}});
    animator.Play("walk");
    RunSeconds(Ambient::kSecondsAwake + 1);
    // Awake, "stand" would play on towards 1.5, and the checks below would say nothing about rest.
    ASSERT_TRUE(Ambient::IsResting());

    animator.CrossFade("stand", 0.3f);
    RunFrames(3);
    EXPECT_GT(leg.LocalScale().x, 1.05f) << "it eases rather than cuts";
    RunSeconds(0.5);
    EXPECT_NEAR(leg.LocalScale().x, 1, 1e-4f);
    const Vec3 standing = leg.LocalScale();
    // A clip still running would have changed the scale by now, so an equal one shows that its
    // time stands still.
    RunSeconds(1);
    EXPECT_EQ(leg.LocalScale(), standing);
}

} // namespace
} // namespace engine
