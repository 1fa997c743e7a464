/*
 * Walks a capsule controller over a course of boxes in the active scene and checks where it ends
 * and what it reports. Move applies one displacement at once and returns what was touched, while
 * SimpleMove sets a velocity that the physics steps carry out as frames run. The tests build the
 * course first, then place walkers on it by their feet. The later tests compare repeated walks bit
 * for bit and watch a trigger as the walker passes through.
 */
#include "engine/physics/character_controller.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/frames.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// The size is the full extent, so a floor 1 m thick centred at y = -0.5 has its top at 0. The turn
// is in degrees about x.
void Solid(Vec3 center, Vec3 size, float turnX = 0) {
    ActiveScene()
        .Create("solid")
        .SetPosition(center)
        .SetRotation(glm::angleAxis(Radians(turnX), Vec3(1, 0, 0)))
        .Add<BoxCollider3D>(size);
}

/// Up toward +z from z = 0, 6 m long.
void Ramp(float x, float degrees) {
    // The middle of the top face lies 3 m up the slope, and the centre 0.1 m below that along the
    // face's normal, which puts the top's lower edge at y = 0, z = 0. The turn is negative because
    // a positive one about x would lower the +z end.
    const float a = Radians(degrees);
    Solid({x, 3 * std::sin(a) - 0.1f * std::cos(a), 3 * std::cos(a) + 0.1f * std::sin(a)}, {2, 0.2f, 6},
          -degrees);
}

/// A floor with its top at 0, and beside one another along x: a wall, a low step, a high one, a
/// platform, a low ceiling and two ramps.
void BuildCourse() {
    Solid({0, -0.5f, 0}, {80, 1, 80});
    Solid({2.5f, 1, 0}, {1, 2, 6});      // wall face at x = 2
    Solid({10, 0.1f, 2}, {2, 0.2f, 2});  // step from z = 1
    Solid({15, 0.25f, 2}, {2, 0.5f, 2}); // too high, from z = 1
    Solid({20, 0.5f, 0}, {2, 1, 2});     // platform, edge at z = 1
    Solid({25, 1.9f, 0}, {2, 0.2f, 2});  // ceiling underside at 1.8
    Ramp(30, 20);
    Ramp(35, 60);
}

// The capsule's centre is half its height above the object, so the object's position is the
// walker's feet.
CharacterController3D& Walker(Vec3 feet) {
    return ActiveScene().Create("walker").SetPosition(feet).Add<CharacterController3D>(0.3f, 1.6f,
                                                                                       Vec3(0, 0.8f, 0));
}

TEST(CharacterController3D, SlidesStepsFallsAndReportsWhatItMet) {
    BuildCourse();
    struct Case {
        const char* what;
        Vec3 start;
        Vec3 move;
        Vec3 end;
        CollisionFlags flags;
    };
    // The ends include the 0.01 m gap the walker keeps from surfaces: it stops at x = 2 - 0.3 -
    // 0.01 = 1.69 before the wall and at y = 1.8 - 1.6 - 0.01 = 0.19 under the ceiling. On the
    // gentle ramp the move keeps its length along the slope: about 0.44 m flat, then 1.56 m
    // uphill, which is 1.46 m in z and ends at 1.41.
    const Case cases[] = {
        {"across the floor", {0, 0, -3}, {1, 0, 0.5f}, {1, 0.01f, -2.5f}, {.below = true}},
        {"into a wall slides along it",
         {1, 0, 0},
         {2, 0, 1},
         {1.69f, 0.01f, 1},
         {.sides = true, .below = true}},
        {"up a low step", {10, 0, 0}, {0, 0, 2}, {10, 0.21f, 2}, {.below = true}},
        {"against a high step stops",
         {15, 0, 0},
         {0, 0, 2},
         {15, 0.01f, 0.69f},
         {.sides = true, .below = true}},
        {"off a low step keeps to the ground", {10, 0.2f, 2}, {0, 0, 2}, {10, 0.01f, 4}, {.below = true}},
        {"off a ledge leaves the ground", {20, 1, 0}, {0, 0, 2}, {20, 1.01f, 2}, {}},
        {"down onto the floor lands", {20, 1, 3}, {0, -2, 0}, {20, 0.01f, 3}, {.below = true}},
        {"up into a ceiling stops", {25, 0, 0}, {0, 1, 0}, {25, 0.19f, 0}, {.above = true}},
        {"up a gentle ramp climbs it", {30, 0, -0.5f}, {0, 0, 2}, {30, 0.54f, 1.41f}, {.below = true}},
        {"at a steep ramp stops",
         {35, 0, -0.5f},
         {0, 0, 2},
         {35, 0.01f, -0.18f},
         {.sides = true, .below = true}},
    };
    for (const Case& c : cases) {
        CharacterController3D& walker = Walker(c.start);
        // The walker that starts beside the platform at z = 3 finds no ground here and only sinks
        // 5 cm.
        walker.Move({0, -0.05f, 0}); // onto the ground
        const CollisionFlags flags = walker.Move(c.move);
        const Vec3 end = walker.object.Position();
        EXPECT_LT(glm::distance(end, c.end), 0.02f)
            << c.what << ": at " << end.x << ", " << end.y << ", " << end.z;
        EXPECT_EQ(flags, c.flags) << c.what << ": " << flags.sides << flags.below << flags.above;
        EXPECT_EQ(walker.IsGrounded(), c.flags.below) << c.what;
        // It must be gone before the next case: the walker that climbs the low step ends where the
        // next one starts.
        walker.object.DestroyNow();
    }
}

TEST(CharacterController3D, WalksOnThePhysicsStepFallsWithGravityAndLands) {
    BuildCourse();
    CharacterController3D& walker = Walker({20, 1, 0});
    // Without a SimpleMove not even gravity acts, so the position stays exactly equal.
    RunFrames(1);
    EXPECT_EQ(walker.object.Position(), Vec3(20, 1, 0)) << "no walking before SimpleMove";

    // The upward 5 has to be dropped, as the height checked below is still that of the platform.
    EXPECT_FALSE(walker.SimpleMove({0, 5, 2}));
    RunFrames(3);
    EXPECT_TRUE(walker.IsGrounded());
    EXPECT_NEAR(walker.object.Position().y, 1.01f, 0.01f);
    EXPECT_NEAR(walker.Velocity().z, 2, 1e-3f);

    // At 2 m/s the edge is about half a second away, which leaves the rest of the second for the
    // drop.
    RunSeconds(1); // over the edge at z = 1 and down a metre
    EXPECT_TRUE(walker.IsGrounded());
    EXPECT_NEAR(walker.object.Position().y, 0.01f, 0.01f);
    // Landing has to clear the speed gathered in the fall, or the next drop would start with it.
    EXPECT_EQ(walker.FallSpeed(), 0);

    walker.SimpleMove(Vec3(0));
    // The frames let a physics step take up the zero speed before the position is noted; from then
    // on it may not creep at all.
    RunFrames(2);
    const Vec3 still = walker.object.Position();
    RunSeconds(1);
    EXPECT_EQ(walker.object.Position(), still);
    EXPECT_TRUE(walker.IsGrounded());
}

/// Walks ten controllers around the course in frames of the given length and returns where they are.
std::vector<Vec3> WalkTheCourse(float frameSeconds, int framesALeg) {
    BuildCourse();
    std::vector<CharacterController3D*> walkers;
    // They start half a metre up, so each walk begins with a fall.
    for (int i = 0; i < 10; ++i) walkers.push_back(&Walker({3.7f * i - 1, 0.5f, -2.3f + 0.1f * i}));
    for (int leg = 0; leg < 6; ++leg) {
        for (size_t i = 0; i < walkers.size(); ++i) {
            // Each leg turns every walker by 0.9 rad, and neighbours head 0.4 rad apart, so they
            // meet the course from many sides at a steady 3 m/s.
            const float angle = 0.9f * leg + 0.4f * i;
            walkers[i]->SimpleMove({3 * std::cos(angle), 0, 3 * std::sin(angle)});
        }
        for (int frame = 0; frame < framesALeg; ++frame) RunFrame(frameSeconds);
    }
    std::vector<Vec3> places;
    for (const CharacterController3D* walker : walkers) places.push_back(walker->object.Position());
    // The positions are copied out first, since the walkers belong to the scene. Closing it lets
    // the next call build the same course from nothing.
    ActiveScene().Close();
    RunFrames(1);
    return places;
}

TEST(CharacterController3D, TheSameWalksEndInTheSamePlacesBitForBitAtAnyFrameRate) {
    // Frames of one and two physics steps.
    const std::vector<Vec3> first = WalkTheCourse(Time::kFixedStep, 24);
    const std::vector<Vec3> again = WalkTheCourse(Time::kFixedStep, 24);
    // Half as many frames of twice the length give the same 24 physics steps a leg, so the
    // velocities change at the same steps.
    const std::vector<Vec3> slower = WalkTheCourse(2 * Time::kFixedStep, 12);
    // The byte comparison below reads as many elements from both, so the sizes must match first.
    ASSERT_EQ(first.size(), again.size());
    EXPECT_EQ(std::memcmp(first.data(), again.data(), first.size() * sizeof(Vec3)), 0);
    EXPECT_EQ(std::memcmp(first.data(), slower.data(), first.size() * sizeof(Vec3)), 0);
    // They went somewhere, and some met the walls.
    EXPECT_GT(glm::distance(first[0], Vec3(-1, 0, -2.3f)), 1);
}

TEST(CharacterController3D, TriggersSeeItComeAndGo) {
    BuildCourse();
    // The zone spans z = 4 to 6. Starting at z = 2 with 3 m/s and a radius of 0.3, the walker
    // touches it after about 0.57 s and is clear after 1.43 s, so the checks at 1 s and 2.5 s fall
    // inside and beyond.
    Collider3D& zone = ActiveScene().Create("zone").SetPosition({0, 1, 5}).Add<BoxCollider3D>(Vec3(2));
    zone.isTrigger = true;
    std::vector<std::string> seen;
    zone.onTriggerEnter.Add(zone, [&](Collider3D& other) { seen.push_back("in " + other.object.name); });
    zone.onTriggerExit.Add(zone, [&](Collider3D& other) { seen.push_back("out " + other.object.name); });

    CharacterController3D& walker = Walker({0, 0, 2});
    walker.SimpleMove({0, 0, 3});
    RunSeconds(1);
    EXPECT_EQ(seen, std::vector<std::string>{"in walker"});
    RunSeconds(1.5f);
    EXPECT_EQ(seen, (std::vector<std::string>{"in walker", "out walker"}));
    // The ray comes back from z = 20 and meets the walker before the zone, which shows that the
    // controller is itself a collider that queries find.
    const std::optional<RaycastHit> hit = Physics3D::Raycast({{0, 1, 20}, {0, 0, -1}}, 30, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &walker);
}

} // namespace
} // namespace engine
