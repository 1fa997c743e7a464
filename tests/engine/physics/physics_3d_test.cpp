/*
 * Checks 3D ray, capsule and sphere queries, and how bodies, hinges and triggers behave as frames
 * run. Query tests place colliders at distances that can be worked out by hand and compare the
 * hits with them, or compare a batch of rays with single ones. The body tests begin with kinematic
 * bodies, which hold still, and then free them or their joints to see what moves. Trigger
 * callbacks record into local variables that are checked after the run.
 */
#include "engine/physics/physics_3d.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/frames.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Object& At(Vec3 position, int layer = 0, std::string name = "Thing") {
    return ActiveScene().Create(std::move(name)).SetPosition(position).SetLayer(layer);
}

TEST(Physics3D, QueriesFindTheNearestAndSeeMovesAtOnce) {
    Collider3D& far = At({0, 0, 5}).Add<BoxCollider3D>(Vec3(1));
    // The offset puts the capsule at y = -0.45 to 0.05, so the ray at y = -0.3 meets it; centred
    // on its object it would reach only to -0.25 and be missed.
    Collider3D& near = At({0, 0, 2}, 1).Add<CapsuleCollider3D>(0.1f, 0.5f, Vec3(0, -0.2f, 0));
    const Ray ray{{0, -0.3f, 0}, {0, 0, 1}};

    // Turns a miss into null, so hits and misses are compared the same way.
    const auto firstMet = [&](float distance, LayerMask mask) {
        const std::optional<RaycastHit> hit = Physics3D::Raycast(ray, distance, mask);
        return hit ? hit->collider : nullptr;
    };
    EXPECT_EQ(firstMet(10, kAllLayers), &near);
    EXPECT_EQ(firstMet(10, MaskOf(0)), &far);
    EXPECT_EQ(firstMet(1.5f, kAllLayers), nullptr);
    // The two axes are 0.15 apart and the radii add up to 0.2, so they touch. The box begins at z
    // = 4.5, out of the query's reach.
    EXPECT_TRUE(Physics3D::CheckCapsule({0.15f, -0.2f, 0}, {0.15f, -0.2f, 3}, 0.1f, kAllLayers));

    near.object.SetPosition({3, 0, 2});
    EXPECT_FALSE(Physics3D::CheckCapsule({0.15f, -0.2f, 0}, {0.15f, -0.2f, 3}, 0.1f, kAllLayers));
    // Moved to x = 3, the capsule's side is at 3.1 and the sphere reaches back to 3.05.
    EXPECT_EQ(Physics3D::OverlapSphere({3.3f, -0.2f, 2}, 0.25f, kAllLayers), std::vector{&near});
}

TEST(Physics3D, RaysReportTheNearestSurfaceWithItsPointNormalAndDistance) {
    At({0, 0, 5}, 1, "wall").Add<BoxCollider3D>(Vec3(2));
    At({0, 0, 10}, 2, "ball").Add<SphereCollider3D>(1.0f);
    // The layer is set on the root and the collider sits on a child, yet rays masked to layer 3
    // find it, so the child has to share the layer.
    At({5, 0, 5}, 3, "figure").CreateChild("body").Add<CapsuleCollider3D>(0.5f, 3.0f);
    At({-5, 0, 5}, 1, "turned")
        .SetRotation(glm::angleAxis(Radians(45), Vec3(0, 1, 0)))
        .Add<BoxCollider3D>(Vec3(2));
    // A thin trigger in front of the wall: the same ray meets it at 1.9 or passes on to the wall
    // at 4, depending on whether triggers are included.
    Collider3D& zone = At({0, 0, 2}, 1, "zone").Add<BoxCollider3D>(Vec3(4, 4, 0.2f));
    zone.isTrigger = true;

    using enum QueryTriggers;
    // The turned box points an edge at the rays, the square root of 2 from its centre. A ray 0.3
    // to the side meets the slanted face 0.3 later: 5 - 1.414 + 0.3 = 3.886.
    const float edge = 0.3f - std::sqrt(2.0f) + 5;
    // At x = 4.51 the ray passes 0.49 from the axis of a capsule of radius 0.5, so it enters
    // sqrt(0.25 - 0.2401) = 0.0995 before the middle, at 4.9005.
    const float graze = 5 - std::sqrt(0.0099f);
    // A null hit means that nothing is met, and the remaining fields then stay zero and unread.
    // Distances are in world units however long the direction is: the ray with direction (0, 3, 0)
    // starts at y = -5 and meets the figure's lower end at -1.5 after 3.5. A collider that holds
    // the origin is passed over, and a zero direction or zero reach meets nothing.
    const struct {
        Ray ray;
        float distance;
        LayerMask mask;
        QueryTriggers triggers;
        const char* hit;
        float along;
        Vec3 normal;
    } cases[] = {
        {{{0, 0, 0}, {0, 0, 1}}, 20, kAllLayers, Ignore, "wall", 4, {0, 0, -1}},
        {{{0, 0, 0}, {0, 0, 1}}, 20, kAllLayers, Include, "zone", 1.9f, {0, 0, -1}},
        {{{0, 0, 0}, {0, 0, 1}}, 20, MaskOf(2), Include, "ball", 9, {0, 0, -1}},
        {{{0, 0, 0}, {0, 0, 1}}, 8.5f, MaskOf(2), Include, nullptr},
        {{{0, 0.6f, 0}, {0, 0, 1}}, 20, MaskOf(2), Include, "ball", 9.2f, {0, 0.6f, -0.8f}},
        {{{0, 0, 5}, {0, 0, 1}}, 20, MaskOf(1) | MaskOf(2), Ignore, "ball", 4, {0, 0, -1}}, // from inside the
                                                                                            // wall
        {{{5, -5, 5}, {0, 3, 0}}, 20, kAllLayers, Include, "figure", 3.5f, {0, -1, 0}},
        {{{5, 0, 0}, {0, 0, 1}}, 20, kAllLayers, Include, "figure", 4.5f, {0, 0, -1}},
        {{{4.45f, 0, 0}, {0, 0, 1}}, 20, kAllLayers, Include, nullptr},
        // Grazing the capsule's side, just within its radius and just beyond it.
        {{{4.51f, 0, 0}, {0, 0, 1}}, 20, MaskOf(3), Include, "figure", graze, {-0.98f, 0, -0.199f}},
        {{{4.499f, 0, 0}, {0, 0, 1}}, 20, MaskOf(3), Include, nullptr},
        {{{5.2f, 0, 5}, {0, 0, 1}}, 20, MaskOf(3), Include, nullptr}, // from inside the figure
        // Its round top, and a box met right by its edge.
        {{{5, 1.3f, 4}, {0, 0, 1}}, 20, MaskOf(3), Include, "figure", 0.6f, {0, 0.6f, -0.8f}},
        {{{0.99f, 0, 0}, {0, 0, 1}}, 20, MaskOf(1), Ignore, "wall", 4, {0, 0, -1}},
        {{{-4.7f, 0, 0}, {0, 0, 1}}, 20, MaskOf(1), Include, "turned", edge, {0.7071f, 0, -0.7071f}},
        {{{0, 0, 0}, {0, 0, 0}}, 20, kAllLayers, Include, nullptr},
        {{{0, 0, 0}, {0, 0, 1}}, 0, kAllLayers, Include, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<RaycastHit> hit = Physics3D::Raycast(c.ray, c.distance, c.mask, c.triggers);
        const std::string where =
            fmt::format("from ({}, {}, {})", c.ray.origin.x, c.ray.origin.y, c.ray.origin.z);
        // This has to stop the test on a mismatch, because the hit and the expected name are both
        // used below.
        ASSERT_EQ(hit.has_value(), c.hit != nullptr) << where;
        if (!hit) continue;
        // The root's name is compared because the figure's collider is on its child.
        EXPECT_EQ(hit->collider->object.Root().name, c.hit) << where;
        EXPECT_NEAR(hit->distance, c.along, 1e-4f) << where;
        // The direction is normalized so that the distance can be used along it even when it is
        // not of unit length.
        EXPECT_LT(glm::distance(hit->point, c.ray.origin + glm::normalize(c.ray.direction) * c.along), 1e-4f)
            << where;
        EXPECT_LT(glm::distance(hit->normal, c.normal), 1e-3f) << where;
    }

    // The sphere ends at z = 2.5, well before the wall, so the trigger is the only thing in it.
    // Without an argument for triggers, they are included.
    EXPECT_EQ(Physics3D::OverlapSphere({0, 0, 2}, 0.5f, kAllLayers), std::vector{&zone});
    EXPECT_TRUE(Physics3D::OverlapSphere({0, 0, 2}, 0.5f, kAllLayers, Ignore).empty());
}

TEST(Physics3D, ManyRaysFromOnePointMeetWhatEachWouldAlone) {
    At({0, 0, 3}).Add<BoxCollider3D>(Vec3(2, 2, 0.5f));
    At({-3, 0, 2}).Add<CapsuleCollider3D>(0.3f, 2.0f);
    At({2, 0, -2}, 1).Add<SphereCollider3D>(0.5f);
    At({0, 0, 20}).Add<BoxCollider3D>(Vec3(50, 2, 1)); // beyond reach
    // This trigger lies between the origin and the first box, so it would be the nearest hit for
    // rays toward +z if it were not ignored.
    Collider3D& zone = At({0, 0, 1}).Add<SphereCollider3D>(0.4f);
    zone.isTrigger = true;

    std::vector<Vec3> directions;
    // One ray every 5 degrees around the horizontal plane, followed by a zero direction, which has
    // to come back as a miss in its own slot.
    for (int k = 0; k < 72; ++k)
        directions.push_back({std::cos(Radians(5.0f * k)), 0, std::sin(Radians(5.0f * k))});
    directions.push_back(Vec3(0));
    // One slot for each direction. The same slots serve both masks, so the second pass also has to
    // clear the hits on layer 1 that the first one left.
    std::vector<std::optional<RaycastHit>> hits(directions.size());
    for (const LayerMask mask : {kAllLayers, MaskOf(0)}) {
        Physics3D::RaycastFrom(Vec3(0), directions, 7, mask, QueryTriggers::Ignore, hits);
        int met = 0;
        for (size_t k = 0; k < directions.size(); ++k) {
            const auto alone = Physics3D::Raycast({Vec3(0), directions[k]}, 7, mask, QueryTriggers::Ignore);
            ASSERT_EQ(hits[k].has_value(), alone.has_value()) << k;
            if (!alone) continue;
            ++met;
            EXPECT_EQ(hits[k]->collider, alone->collider) << k;
            // Compared exactly: the batch may not differ from the single ray even by rounding.
            EXPECT_EQ(hits[k]->distance, alone->distance) << k;
        }
        // The near box meets seven rays, 90 degrees and up to 15 to either side, and the capsule
        // two, at 145 and 150, which makes 9 without the ball.
        EXPECT_EQ(met, mask == kAllLayers ? 14 : 9); // the ball on layer 1 meets five
    }
}

TEST(Physics3D, AChainHangsFromAKinematicRingAndFallsThroughATriggerWhenFreed) {
    Collider3D& plane = At({0, -5, 0}).Add<BoxCollider3D>(Vec3(20, 1, 20));
    plane.isTrigger = true;
    int entries = 0;
    plane.onTriggerEnter.Add(plane, [&] { ++entries; });

    // The ring has no collider, so only the link can enter the trigger.
    auto& ring = At({0, 0, 0}).Add<Body3D>(1, true);
    Object& link = At({1, 0, 0});
    link.Add<Body3D>();
    link.Add<SphereCollider3D>(0.2f);
    auto& hinge = link.Add<HingeJoint3D>();
    hinge.connectedBody = ring;
    // The anchor is given from the link, so one metre back along x it lands on the ring's centre,
    // and the link swings as a pendulum of length 1.
    hinge.anchor = {-1, 0, 0};

    RunSeconds(0.5f);
    EXPECT_NEAR(glm::length(link.Position()), 1, 0.05f);
    EXPECT_LT(link.Position().y, -0.5f);

    // Freed, the ring no longer holds anything up, and both fall through the plane.
    ring.SetKinematic(false);
    RunSeconds(3);
    EXPECT_EQ(entries, 1);
    ring.object.DestroyNow();
    RunFrames(2);
    // The plane and the link remain, so a collider without a Body3D is counted as well.
    EXPECT_EQ(Physics3D::BodyCount(), 2);
}

TEST(Physics3D, ABodyMadeDynamicStartsAtTheSpeedSetAndPassesWhatItIgnoresOrCannotTouch) {
    Collider3D& floor = At({0, -0.5f, 0}).Add<BoxCollider3D>(Vec3(40, 1, 40));
    struct Case {
        const char* what;
        bool ignoresFloor;
        bool detects;
        float restsAt;
    };
    const Case cases[] = {
        {"lands", false, true, 0.25f},
        {"ignoring the floor, falls through", true, true, -1},
        {"touching nothing, falls through", false, false, -1},
    };
    for (const Case& c : cases) {
        Object& ball = At({0, 0.25f, 0}, 0, c.what);
        Collider3D& collider = ball.Add<SphereCollider3D>(0.25f);
        Body3D& body = ball.Add<Body3D>(1, true);
        // A kinematic body stores the speed but does not move by it: after the frames below, its
        // position is still exactly the start.
        body.SetVelocity({2, 0, 0});
        EXPECT_EQ(body.Velocity(), Vec3(2, 0, 0)) << "kept while kinematic";
        RunFrames(3);
        EXPECT_EQ(ball.Position(), Vec3(0, 0.25f, 0)) << c.what;

        Physics3D::IgnoreCollision(collider, floor, c.ignoresFloor);
        // Asked with the colliders the other way round, since ignoring holds for the pair in
        // either order.
        EXPECT_EQ(Physics3D::IsIgnoringCollision(floor, collider), c.ignoresFloor);
        body.SetDetectCollisions(c.detects);
        body.SetKinematic(false);
        RunFrames(1);
        EXPECT_NEAR(body.Velocity().x, 2, 0.1f) << c.what;
        // The sideways speed has been checked, so it is removed and the ball either settles or
        // drops straight down.
        body.SetVelocity(Vec3(0));
        RunSeconds(0.5f);
        // A positive value is the height of rest, equal to the ball's radius above a floor at 0. A
        // negative one is a height that it must have fallen past.
        if (c.restsAt > 0) {
            EXPECT_NEAR(ball.Position().y, c.restsAt, 0.02f) << c.what;
        } else {
            EXPECT_LT(ball.Position().y, c.restsAt) << c.what;
        }
        // Each case starts at the same place, so the previous ball has to be gone.
        ball.DestroyNow();
    }
    EXPECT_FALSE(Physics3D::IsIgnoringCollision(floor, floor));
}

TEST(Physics3D, AHingeWithLimitsHoldsALinkOutAndATriggerSeesItLeave) {
    auto& post = At({0, 2, 0}).Add<Body3D>(1, true);
    Object& link = At({1, 2, 0}, 0, "link");
    link.Add<Body3D>();
    link.Add<SphereCollider3D>(0.1f);
    auto& hinge = link.Add<HingeJoint3D>();
    hinge.connectedBody = post;
    hinge.anchor = {-1, 0, 0};
    hinge.useLimits = true;
    // The limits are in degrees from the pose in which the link starts, level with the post.
    hinge.lowerLimit = -30;
    hinge.upperLimit = 30;
    // The link starts inside this trigger. Swinging 30 degrees on a 1 m arm moves it 0.52, more
    // than the two radii together, 0.4, so it has to leave.
    Collider3D& zone = At({1, 2, 0}, 0, "zone").Add<SphereCollider3D>(0.3f);
    zone.isTrigger = true;
    std::vector<std::string> seen;
    zone.onTriggerEnter.Add(zone, [&](Collider3D& other) { seen.push_back("in " + other.object.name); });
    zone.onTriggerExit.Add(zone, [&](Collider3D& other) { seen.push_back("out " + other.object.name); });

    RunSeconds(2);
    // It swings down only as far as the limit lets it, 30 degrees.
    const float angle = Degrees(std::atan2(2 - link.Position().y, link.Position().x));
    EXPECT_NEAR(angle, 30, 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"in link", "out link"}));

    // The link is resting against its limit by now, so the change has to reach a joint already in
    // use and set the link moving again. Straight down would be y = 1.
    hinge.useLimits = false;
    RunSeconds(3);
    EXPECT_LT(link.Position().y, 1.3f) << "free, it hangs straight down";
}

} // namespace
} // namespace engine
