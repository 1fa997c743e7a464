#include "engine/physics/physics_3d.h"

#include <gtest/gtest.h>

#include "engine/frames.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Object& At(Vec3 position, int layer = 0) {
    return ActiveScene().Create("Thing").SetPosition(position).SetLayer(layer);
}

TEST(Physics3D, QueriesFindTheNearestAndSeeMovesAtOnce) {
    Collider3D& far = At({0, 0, 5}).Add<BoxCollider3D>(Vec3(1));
    Collider3D& near = At({0, 0, 2}, 1).Add<CapsuleCollider3D>(0.1f, 0.5f, Vec3(0, -0.2f, 0));
    const Ray ray{{0, -0.3f, 0}, {0, 0, 1}};

    EXPECT_EQ(Physics3D::Raycast(ray, 10, kAllLayers), &near);
    EXPECT_EQ(Physics3D::Raycast(ray, 10, MaskOf(0)), &far);
    EXPECT_EQ(Physics3D::Raycast(ray, 1.5f, kAllLayers), nullptr);
    EXPECT_TRUE(Physics3D::CheckCapsule({0.15f, -0.2f, 0}, {0.15f, -0.2f, 3}, 0.1f, kAllLayers));

    near.object.SetPosition({3, 0, 2});
    EXPECT_FALSE(Physics3D::CheckCapsule({0.15f, -0.2f, 0}, {0.15f, -0.2f, 3}, 0.1f, kAllLayers));
    EXPECT_EQ(Physics3D::OverlapSphere({3.3f, -0.2f, 2}, 0.25f, kAllLayers), std::vector{&near});
}

TEST(Physics3D, AChainHangsFromAKinematicRingAndFallsThroughATriggerWhenFreed) {
    Collider3D& plane = At({0, -5, 0}).Add<BoxCollider3D>(Vec3(20, 1, 20));
    plane.isTrigger = true;
    int entries = 0;
    plane.onTriggerEnter.Add(plane, [&] { ++entries; });

    auto& ring = At({0, 0, 0}).Add<Body3D>(1, true);
    Object& link = At({1, 0, 0});
    link.Add<Body3D>();
    link.Add<SphereCollider3D>(0.2f);
    auto& hinge = link.Add<HingeJoint3D>();
    hinge.connectedBody = ring;
    hinge.anchor = {-1, 0, 0};

    RunSeconds(0.5f);
    EXPECT_NEAR(glm::length(link.Position()), 1, 0.05f);
    EXPECT_LT(link.Position().y, -0.5f);

    ring.SetKinematic(false);
    RunSeconds(3);
    EXPECT_EQ(entries, 1);
    ring.object.DestroyNow();
    RunFrames(2);
    EXPECT_EQ(Physics3D::BodyCount(), 2);
}

} // namespace
} // namespace engine
