/*
 * Checks a ragdoll built over an animated figure, from its capsules and hinges to a complete fall.
 * While it is off, the animator poses the parts and their bodies follow as kinematic ones.
 * Switching it on stops the animator and hands the parts to physics with the motion they had;
 * freezing keeps the pose they fell into, and switching it off restores the earlier one. Tests
 * reach the parts through Bones(), whose order they rely on.
 */
#include "engine/physics/ragdoll.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/animation/animator.h"
#include "engine/frames.h"
#include "engine/model/model.h"
#include "engine/model/model_instance.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// A figure standing on a floor, with its own controller, which its parts must not bump into.
Ragdoll& StandingFigure() {
    ActiveScene().Create("floor").SetPosition({0, -0.5f, 0}).Add<BoxCollider3D>(Vec3(20, 1, 20));
    const auto toy = Model::Load("people/toy");
    Object& figure = InstantiateModel(*toy, ActiveScene(), "figure");
    figure.Add<CharacterController3D>(0.3f, 1.1f, Vec3(0, 0.55f, 0));
    // The ragdoll is made from the same model as the instance, so its bones can be matched to the
    // figure's parts.
    return figure.Add<Ragdoll>(*toy);
}

/// Walks the figure forward for half a second, then lets it fall and lie for three, in frames of one physics
/// step, so that each run steps at the same moments.
void WalkAndFall(Ragdoll& ragdoll) {
    Object& figure = ragdoll.object;
    figure.Get<Animator>()->SetFloat("Speed", 1);
    for (int frame = 0; frame < 25; ++frame) {
        // The figure is carried 1.5 m/s by hand, 3 cm a step, while the animator only moves its
        // limbs.
        figure.SetPosition(figure.Position() + Vec3(0, 0, 1.5f * Time::kFixedStep));
        RunFrame(Time::kFixedStep);
    }
    ragdoll.SetActive(true);
    for (int frame = 0; frame < 150; ++frame) RunFrame(Time::kFixedStep);
}

// The angle in degrees of the turn from one rotation to the other. The absolute value is needed
// because q and -q are the same rotation, and the cap because rounding can lift the product above
// 1, where acos gives NaN. For a quarter turn the product is 0.7071, which gives 2 * 45 = 90.
float TurnBetween(Quat a, Quat b) {
    return Degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

TEST(Ragdoll, EachPartIsACapsuleHingedToThePartAboveIt) {
    const Ragdoll& ragdoll = StandingFigure();
    ASSERT_EQ(ragdoll.Bones().size(), 7u);
    EXPECT_FALSE(ragdoll.Bones()[0].hinge);
    for (const Ragdoll::Bone& bone : ragdoll.Bones()) {
        EXPECT_TRUE(bone.body->IsKinematic()) << bone.part->name;
        // The hips are the root, with no part above them to hang from.
        if (bone.part->name == "hips") continue;
        ASSERT_TRUE(bone.hinge) << bone.part->name;
        EXPECT_EQ(bone.hinge->connectedBody.Get(), bone.part->Parent()->Get<Body3D>()) << bone.part->name;
    }
    // Index 3 is the left arm. Its capsule runs along Y, the arm's length, whereas that of the
    // hips below lies across, along X.
    const CapsuleCollider3D& arm = *ragdoll.Bones()[3].collider;
    EXPECT_EQ(arm.object.name, "armLeft");
    EXPECT_EQ(arm.shape.axis, Collider3D::Axis::Y);
    EXPECT_NEAR(arm.Radius(), 0.065f, 0.01f);
    EXPECT_NEAR(arm.Height(), 0.39f, 0.01f);
    EXPECT_EQ(ragdoll.Bones()[0].collider->shape.axis, Collider3D::Axis::X) << "the hips are wide";
    EXPECT_EQ(ragdoll.Find("head"), ragdoll.Bones()[2].body.Get());
    EXPECT_EQ(ragdoll.Find("tail"), nullptr);
}

TEST(Ragdoll, AnimatedItStandsSwitchedOnItFallsOnWithItsMotionRestsAndFreezes) {
    Ragdoll& ragdoll = StandingFigure();
    Object& figure = ragdoll.object;
    Object& hips = *ragdoll.Bones()[0].part;
    figure.Get<Animator>()->SetFloat("Speed", 1);
    // Half a second at 1.5 m/s: the figure covers 0.75 m, and its bodies have a speed to hand on
    // when they are let go.
    for (int frame = 0; frame < 30; ++frame) {
        figure.SetPosition(figure.Position() + Vec3(0, 0, 1.5f / 60));
        RunFrames(1);
    }
    EXPECT_NEAR(hips.Position().y, 0.46f, 0.04f) << "the animator holds it up";
    // Local poses are kept from just before the switch, because switching off at the end has to
    // bring back exactly these.
    std::vector<std::pair<Vec3, Quat>> before;
    for (const auto& bone : ragdoll.Bones())
        before.emplace_back(bone.part->LocalPosition(), bone.part->LocalRotation());

    ragdoll.SetActive(true);
    // An animator still running would write its own pose over the one from physics.
    EXPECT_FALSE(figure.Get<Animator>()->IsEnabled());
    EXPECT_NEAR(ragdoll.Find("hips")->Velocity().z, 1.5f, 0.2f);
    RunFrames(1);
    EXPECT_FALSE(ragdoll.IsResting());
    RunSeconds(3);
    EXPECT_TRUE(ragdoll.IsResting());
    EXPECT_GT(hips.Position().z, 0.75f + 0.2f) << "it kept going forward";
    EXPECT_LT(hips.Position().y, 0.3f);
    for (const auto& bone : ragdoll.Bones()) {
        EXPECT_GT(bone.part->Position().y, -0.05f) << bone.part->name << " is not in the floor";
        // The hips may turn freely as the figure topples; the others are held near the rotation
        // they have in the model.
        if (!bone.hinge) continue;
        const Quat rest = Model::Load("people/toy")->FindPart(bone.part->name)->rotation;
        EXPECT_LT(TurnBetween(bone.part->LocalRotation(), rest), 50) << bone.part->name << " bends too far";
    }

    // Frozen bodies are kinematic and collide with nothing, so the pose noted here has to stay
    // exactly the same for the second that follows.
    ragdoll.Freeze();
    std::vector<Vec3> lying;
    for (const auto& bone : ragdoll.Bones()) {
        EXPECT_TRUE(bone.body->IsKinematic());
        EXPECT_FALSE(bone.body->DetectCollisions());
        lying.push_back(bone.part->Position());
    }
    RunSeconds(1);
    for (size_t i = 0; i < lying.size(); ++i) EXPECT_EQ(ragdoll.Bones()[i].part->Position(), lying[i]);
    EXPECT_TRUE(ragdoll.IsResting());

    // No frame runs before the checks, so the animator has not yet had a chance to change the
    // restored pose. Collisions have to be on again too, after Freeze turned them off.
    ragdoll.SetActive(false);
    EXPECT_TRUE(figure.Get<Animator>()->IsEnabled());
    for (size_t i = 0; i < before.size(); ++i) {
        const Ragdoll::Bone& bone = ragdoll.Bones()[i];
        EXPECT_EQ(bone.part->LocalPosition(), before[i].first) << bone.part->name;
        EXPECT_EQ(bone.part->LocalRotation(), before[i].second) << bone.part->name;
        EXPECT_TRUE(bone.body->IsKinematic());
        EXPECT_TRUE(bone.body->DetectCollisions());
    }
}

TEST(Ragdoll, SwitchedOffWhenOffItLeavesThePoseAndTheAnimatorAlone) {
    Ragdoll& ragdoll = StandingFigure();
    Object& arm = *ragdoll.Bones()[3].part;
    // Turned by hand without running a frame, so the arm differs from any pose a needless restore
    // would bring back.
    arm.SetLocalRotation(glm::angleAxis(1.0f, Vec3(1, 0, 0)));
    ragdoll.object.Get<Animator>()->SetEnabled(false);
    ragdoll.SetActive(false);
    EXPECT_EQ(arm.LocalRotation(), glm::angleAxis(1.0f, Vec3(1, 0, 0)));
    EXPECT_FALSE(ragdoll.object.Get<Animator>()->IsEnabled());
    EXPECT_FALSE(ragdoll.IsActive());
}

TEST(Ragdoll, TheSameFallEndsInTheSamePoseBitForBit) {
    std::vector<Vec3> runs[2];
    for (std::vector<Vec3>& places : runs) {
        Ragdoll& ragdoll = StandingFigure();
        WalkAndFall(ragdoll);
        // Positions are copied before the scene closes, since the bones go with it. The second run
        // then starts from an empty scene.
        for (const auto& bone : ragdoll.Bones()) places.push_back(bone.part->Position());
        ActiveScene().Close();
        RunFrame(Time::kFixedStep);
    }
    EXPECT_EQ(std::memcmp(runs[0].data(), runs[1].data(), runs[0].size() * sizeof(Vec3)), 0);
}

} // namespace
} // namespace engine
