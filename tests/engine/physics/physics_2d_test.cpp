/*
 * Checks 2D queries, collision filters, triggers and hinges on small scenes of circles, boxes and
 * a concave cup. Queries are asked directly after a change, while the motion of bodies needs
 * frames to run. Depth along z orders what a ray meets but does not keep bodies apart. Several
 * tests let a body fall asleep first, so that a later change has to wake it.
 */
#include "engine/physics/physics_2d.h"

#include <gtest/gtest.h>

#include "engine/frames.h"
#include "engine/physics/layer_matrix.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// A cup open at the top, listed counter-clockwise: its base and walls are 0.2 thick, and the
// hollow spans x = -0.8 to 0.8 above y = 0.2.
const std::vector<Vec2> kCup = {{-1, 0},      {1, 0},        {1, 1},     {0.8f, 1},
                                {0.8f, 0.2f}, {-0.8f, 0.2f}, {-0.8f, 1}, {-1, 1}};

Object& At(Vec3 position, int layer = 0) {
    return ActiveScene().Create("Thing").SetPosition(position).SetLayer(layer);
}

// Returns the collider rather than the object, so that callers can set its filters and still reach
// the object through it.
Collider2D& Ball(Vec3 position, int layer = 0) {
    Object& ball = At(position, layer);
    ball.Add<Body2D>();
    return ball.Add<CircleCollider2D>(0.1f);
}

TEST(Physics2D, QueriesKnowDepthAndSeeMovesAtOnce) {
    Collider2D& back = At({0, 0, 2}).Add<BoxCollider2D>(Vec2(1));
    Collider2D& front = At({0, 0, 1}, 3).Add<CircleCollider2D>(0.2f);
    const Ray ray{{0.1f, 0, -5}, {0, 0, 1}};

    EXPECT_EQ(Physics2D::Raycast(ray, 100, kAllLayers), &front);
    EXPECT_EQ(Physics2D::Raycast(ray, 100, MaskOf(0)), &back);
    // The front circle is 6 away along z and the box 7, so a reach of 5.5 meets neither.
    EXPECT_EQ(Physics2D::Raycast(ray, 5.5f, kAllLayers), nullptr);
    // The smaller z comes first, though it was created second.
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, kAllLayers), (std::vector{&front, &back}));

    // No frame runs between the moves and the queries, so a query has to take up the new places
    // itself.
    front.object.SetPosition({0, 0, 3});
    EXPECT_EQ(Physics2D::Raycast(ray, 100, kAllLayers), &back);
    back.object.SetPosition({5, 0, 2}).SetAngle(45);
    // Turned by 45 degrees, the unit box reaches 0.707 along x instead of 0.5, so a point 0.65
    // from its centre is inside.
    EXPECT_EQ(Physics2D::OverlapPoint({5.65f, 0}, kAllLayers), &back);
    front.SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast(ray, 100, kAllLayers), nullptr);
}

TEST(Physics2D, AConcaveShapeIsHollowToQueriesAndToBodies) {
    Collider2D& cup = At({0, 0, 0}).Add<PolygonCollider2D>(kCup);
    // The cup's base is 0.3 below this point and the walls 0.8 to either side. If the hollow were
    // filled, even the smaller circle would overlap.
    EXPECT_FALSE(cup.Overlaps({0, 0.5f}, 0.29f));
    EXPECT_TRUE(cup.Overlaps({0, 0.5f}, 0.31f));

    Collider2D& ball = Ball({0, 2, 7});
    RunSeconds(2);
    // The ball rests its radius above the base, 0.2 + 0.1. It is caught although its z is 7 and
    // the cup's is 0, and it keeps that z.
    EXPECT_NEAR(ball.object.Position().y, 0.3f, 0.02f);
    EXPECT_EQ(ball.object.Position().z, 7);
    EXPECT_TRUE(Physics2D::IsAtRest());

    // The ball is at rest, so losing its support has to wake it, or it would hang in the air.
    cup.object.Destroy();
    RunSeconds(1);
    EXPECT_LT(ball.object.Position().y, -1);
}

TEST(Physics2D, LayersExclusionsAndIgnoredPairsLetBodiesThrough) {
    Collider2D& floor = At({0, 0, 0}, 1).Add<BoxCollider2D>(Vec2(10, 0.2f));
    // An empty mask lets layer 2 collide with nothing, while the third ball below is let through
    // by its own exclusion of the floor's layer.
    SetCollidingLayers(2, 0);
    Collider2D& held = Ball({0, 1, 0});
    Collider2D& byLayer = Ball({1, 1, 0}, 2);
    Collider2D& byExclusion = Ball({2, 1, 0}).SetExcludedLayers(MaskOf(1));
    RunSeconds(2);
    EXPECT_GT(held.object.Position().y, 0);
    EXPECT_LT(byLayer.object.Position().y, -1);
    EXPECT_LT(byExclusion.object.Position().y, -1);

    floor.IgnoreCollision(held); // It is asleep by now.
    RunSeconds(1);
    EXPECT_LT(held.object.Position().y, -1);
}

TEST(Physics2D, ATriggerReportsAColliderOnceHoweverManyPiecesItHas) {
    Collider2D& trigger = At({0, -2, 0}).Add<BoxCollider2D>(Vec2(10, 1)).SetTrigger(true);
    Object& cup = At({0, 0, 0});
    cup.Add<Body2D>();
    // The body is on the parent and the shape on a child, so the name reported is that of the
    // collider's object, not the body's.
    cup.CreateChild("Shape").Add<PolygonCollider2D>(kCup);
    std::string seen;
    trigger.onTriggerEnter.Add(trigger, [&](Collider2D& other) { seen += "+" + other.object.name; });
    trigger.onTriggerExit.Add(trigger, [&](Collider2D& other) { seen += "-" + other.object.name; });
    RunSeconds(2);
    EXPECT_EQ(seen, "+Shape-Shape");
}

/// Hangs a bar on two pegs, frees one and then the other, and returns where it was in every frame.
std::vector<Vec3> SwingAndDrop() {
    Object& root = At({0, 0, 0});
    Object& bar = root.CreateChild("Bar");
    auto& body = bar.Add<Body2D>(BodyDef2D{.linearDamping = 2, .angularDamping = 3});
    // The bar is level, with its ends where the pegs go, and its damping lets the swing die out
    // within one phase.
    bar.Add<CapsuleCollider2D>(Vec2(-0.5f, 0), Vec2(0.5f, 0), 0.1f);
    root.CreateChild("Floor").SetPosition({0, -3, 0}).Add<PolygonCollider2D>(kCup);
    std::vector<Body2D*> pegs;
    for (float x : {-0.5f, 0.5f}) {
        Object& peg = root.CreateChild("Peg").SetPosition({x, 0, 0});
        // A peg has no collider, so once dynamic it merely falls along with the bar as a small
        // weight.
        pegs.push_back(&peg.Add<Body2D>(BodyDef2D{.type = BodyType::Kinematic, .mass = 0.05f}));
        peg.Add<HingeJoint2D>(&body);
    }
    std::vector<Vec3> path;
    // There are three phases of 480 steps: both pegs hold, the left one is freed, then the right
    // one too. The poses at the end of the first two are path[479] and path[959].
    for (size_t freed = 0; freed <= pegs.size(); ++freed) {
        if (freed > 0) pegs[freed - 1]->SetType(BodyType::Dynamic);
        for (int frame = 0; frame < 480; ++frame) {
            RunFrame(Time::kFixedStep);
            path.push_back(bar.Position());
        }
    }
    root.DestroyNow();
    return path;
}

TEST(Physics2D, AHingedBarHoldsSwingsAndFallsTheSameWayEveryTime) {
    const std::vector<Vec3> path = SwingAndDrop();
    EXPECT_LT(glm::length(path[479]), 0.005f);
    // Hanging from the right peg at (0.5, 0), the centre of the 1 m bar settles half a metre below
    // it.
    EXPECT_LT(glm::distance(path[959], Vec3(0.5f, -0.5f, 0)), 0.01f);
    EXPECT_LT(path.back().y, -1.5f);
    EXPECT_EQ(Physics2D::BodyCount(), 0);
    // The second run has to repeat each recorded position exactly, which also needs the first to
    // have left nothing behind.
    EXPECT_EQ(SwingAndDrop(), path);
}

TEST(Physics2D, AFallIsShownInEveryFrameThoughStepsAreFewer) {
    const Object& ball = Ball({0, 0, 0}).object;
    // The first frames let the fall begin. After that, a frame in which no step runs must still
    // show the ball lower, so the shown position has to move between steps.
    RunFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = ball.Position().y;
        RunFrames(1);
        EXPECT_LT(ball.Position().y, before);
    }
}

} // namespace
} // namespace engine
