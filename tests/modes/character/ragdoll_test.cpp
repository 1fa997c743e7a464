/*
 * Checks a ragdoll switched on and off over two real physics bodies, and a paint splash that lays
 * a fading stain on the navigation mesh. Both are followed through simulated time, with waits
 * placed just before and just after the moments at which something should change. The ragdoll
 * cases compare the bones' local positions with those taken before the fall, so the pose must be
 * saved before the first switch.
 */
#include "modes/character/ragdoll/ragdoll_controller.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/frames.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/scene.h"
#include "modes/character/ragdoll/blood_controller.h"

namespace game {
namespace {

/// Two boxes stacked on a floor, with an animator beside them.
struct Body {
    Body(bool on = false) : root(ActiveScene().Create("body")) {
        // The box is 1 m high and centred at -0.5, so the floor's top lies at y = 0.
        ActiveScene().Create("floor").SetPosition({0, -0.5f, 0}).Add<BoxCollider3D>(Vec3(10, 1, 10));
        for (const float height : {0.5f, 1.2f}) {
            Object& bone = root.CreateChild("bone");
            // The bones stand at x = 0.15 and x = 0.36 and lean by 20 degrees, so the stack can't
            // stay up once physics has it.
            bone.SetLocalPosition({0.3f * height, height, 0}).SetLocalRotation(FromEuler({0, 0, 20}));
            bone.Add<BoxCollider3D>(Vec3(0.3f, 0.6f, 0.3f));
            bones.emplace_back(&bone.Add<Body3D>(1, true));
        }
        animator = &root.Add<Animator>();
        // The controller is added and given its bones while the root is inactive, so the list is
        // already filled when the root becomes active.
        root.SetActive(false);
        controller = &root.Add<RagdollController>(on);
        controller->ragdollRigidbodies = bones;
        root.SetActive(true);
    }

    std::vector<Vec3> Poses() const {
        std::vector<Vec3> poses;
        for (const auto& bone : bones) poses.push_back(bone->object.LocalPosition());
        return poses;
    }

    Object& root;
    std::vector<Ref<Body3D>> bones;
    Ref<Animator> animator;
    Ref<RagdollController> controller;
};

TEST(RagdollController, FallsForThreeSecondsThenFreezesAndGoesBackToItsPoseWhenSwitchedOff) {
    Body body;
    const std::vector<Vec3> pose = body.Poses();
    // Off when it was never on: poses and animator are left alone.
    body.animator->SetEnabled(false);
    // The animator was disabled by hand first, so a switch-off that enabled it regardless would be
    // seen.
    body.controller->SetRagdollActive(false);
    EXPECT_EQ(body.Poses(), pose);
    EXPECT_FALSE(body.animator->IsEnabled());
    body.animator->SetEnabled(true);

    body.controller->SetRagdollActive(true);
    EXPECT_FALSE(body.animator->IsEnabled());
    EXPECT_FALSE(body.bones[0]->IsKinematic());
    RunSeconds(2.9f);
    EXPECT_FALSE(body.controller->IsFrozen());
    EXPECT_NE(body.Poses(), pose) << "it fell";
    // 2.9 s and 0.2 s lie on either side of the three seconds after which the bones freeze.
    RunSeconds(0.2f);
    EXPECT_TRUE(body.controller->IsFrozen());
    const std::vector<Vec3> fallen = body.Poses();
    EXPECT_TRUE(body.bones[1]->IsKinematic() && !body.bones[1]->DetectCollisions());
    RunSeconds(1);
    EXPECT_EQ(body.Poses(), fallen) << "frozen where it lies";

    body.controller->SetRagdollActive(false);
    EXPECT_EQ(body.Poses(), pose);
    EXPECT_TRUE(body.animator->IsEnabled());

    // On and off again within 3 s: no freeze comes later.
    body.controller->SetRagdollActive(true);
    RunSeconds(1);
    body.controller->SetRagdollActive(false);
    EXPECT_EQ(body.Poses(), pose);
    // By now 4 s have passed since the second switch-on, so a freeze left pending from it would
    // have come.
    RunSeconds(3);
    EXPECT_FALSE(body.controller->IsFrozen());
    EXPECT_TRUE(body.bones[0]->DetectCollisions());
}

TEST(RagdollController, MadeOnFallsWithItsAnimatorStillRunning) {
    // Unlike a later SetRagdollActive(true), being made on leaves the animator enabled.
    Body body(true);
    EXPECT_TRUE(body.controller->Active());
    EXPECT_TRUE(body.animator->IsEnabled());
    EXPECT_FALSE(body.bones[0]->IsKinematic());
}

TEST(BloodController, LaysAStainOnTheMeshThatFadesInHoldsAndFadesToAFifth) {
    NavGeometry ground;
    ground.AddFloor(Vec3(0), Vec2(10));
    ActiveScene().Create("ground").Add<NavMeshSurface>(std::move(ground)).BuildNow();
    Object& effect = ActiveScene().Create("paint").SetPosition({1, 1.5f, 2});
    BloodController::Build(effect, Color::Hex(0xFF4F7B));
    // The effect destroys itself at its end. The Ref turns empty then, while the plain reference
    // below would dangle, so the last loop goes through the Ref.
    const Ref<BloodController> paint = effect.Get<BloodController>();
    BloodController& blood = *paint;

    effect.SetActive(false);
    blood.SplashBlood();
    EXPECT_FALSE(blood.IsRunning()) << "an inactive effect does nothing";
    effect.SetActive(true);

    blood.SplashBlood();
    EXPECT_TRUE(blood.IsRunning());
    RunSeconds(0.45f);
    ASSERT_TRUE(blood.decal->IsActive());
    EXPECT_NEAR(blood.decal->Position().x, 1, 1e-3f);
    EXPECT_NEAR(blood.decal->Position().y, 0.01f, 0.05f) << "on the mesh below";
    // The decal's local -z axis must point straight up.
    EXPECT_NEAR(glm::dot(blood.decal->Rotation() * Vec3(0, 0, -1), Vec3(0, 1, 0)), 1, 1e-4f) << "lying flat";
    struct Moment {
        float at; // seconds since the splash began
        float opacity;
    };
    float now = 0.45f;
    // From 1 down to a fifth the halfway opacity is 0.6, which is what is expected at 1.2 s.
    for (const Moment m : {Moment{0.55f, 0.5f}, Moment{0.8f, 1}, Moment{1.0f, 1}, Moment{1.2f, 0.6f}}) {
        RunSeconds(m.at - now);
        now = m.at;
        EXPECT_NEAR(blood.StainOpacity(), m.opacity, 0.12f) << m.at;
    }
    float faintest = 1;
    // The Ref is tested before each read because the effect may vanish during any frame. The
    // opacity is read before the frame runs, so the faintest value seen can lie a little above
    // 0.2; hence the upper bound of 0.35.
    for (int frame = 0; frame < 30 && paint && paint->IsRunning(); ++frame) {
        faintest = std::min(faintest, paint->StainOpacity());
        RunFrames(1);
    }
    EXPECT_FALSE(paint) << "an effect that no pool made is destroyed at its end";
    EXPECT_GE(faintest, 0.2f - 1e-4f) << "it fades only to a fifth";
    EXPECT_LT(faintest, 0.35f);
}

} // namespace
} // namespace game
