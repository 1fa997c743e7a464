#include <gtest/gtest.h>

#include <utility>

#include "engine/animation/animator.h"
#include "engine/frames.h"
#include "engine/model/model_instance.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/scene.h"
#include "modes/character/pet/pet_controller.h"
#include "platform/random.h"

namespace game {
namespace {

/// What the pet follows: the figure's component, whose object walks.
struct Owner : Component {};

class PetTest : public testing::Test {
protected:
    PetTest() {
        // The pet's spot is drawn at random; each test draws the same spots every run.
        Random::Shared().Seed(7);
        NavGeometry floor;
        floor.AddFloor(Vec3(0), Vec2(60));
        ActiveScene().Create("Ground").Add<NavMeshSurface>(std::move(floor)).BuildNow();
        figure.object.SetRotation(FromEuler({0, 30, 0}));
        // The sample figure stands in for a pet; its animator takes the pet's parameters.
        Object& model = InstantiateModel(*Model::Load("people/toy"), ActiveScene(), "pet");
        pet = model.Add<PetController>();
        RunFrames(1);
    }

    Vec3 Offset() const { return pet->object.Position() - figure.object.Position(); }

    Owner& figure = ActiveScene().Create("figure").SetPosition({2, 0, 3}).Add<Owner>();
    Ref<PetController> pet;
};

TEST_F(PetTest, StartsThreeMetresBehindItsOwnerAndKeepsItsSpotForTwoSeconds) {
    EXPECT_FALSE(pet->navMeshAgent->UpdatePosition());
    EXPECT_FALSE(pet->navMeshAgent->UpdateRotation());
    for (int i = 0; i < 20; ++i) {
        pet->offsetTimeCounter = 0;
        pet->Init(figure);
        const Vec3 offset = Offset();
        EXPECT_NEAR(glm::length(offset), 3, 1e-3f);
        const Vec3 back = -(figure.object.Rotation() * Vec3(0, 0, 1));
        EXPECT_GE(glm::dot(glm::normalize(offset), back), std::cos(Radians(90.5f)))
            << "within 90 degrees of behind";
        EXPECT_TRUE(pet->navMeshAgent->IsOnNavMesh());
    }

    const Vec3 spot = pet->offsetLastPosition;
    int frames = 0;
    while (pet->offsetLastPosition == spot && frames < 1000) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 2, 0.05f) << "picks a new spot after 2 s of frames";
}

TEST_F(PetTest, SpeedAndRunFollowTheDistance) {
    pet->Init(figure, [] { return 5.0f; });
    EXPECT_EQ(pet->Speed(), 8) << "its own speed wins over the owner's 5";
    pet->ownerSpeed = [] { return 12.0f; };
    EXPECT_EQ(pet->Speed(), 12);

    pet->ownerSpeed = {};
    figure.object.SetPosition(pet->object.Position() + Vec3(18, 0, 0));
    RunFrames(1);
    EXPECT_EQ(pet->navMeshAgent->Speed(), 20) << "8 x 18 / 6 is capped at 20";
    RunSeconds(0.5f);
    EXPECT_TRUE(pet->GetAnimator()->GetBool("Run"));

    // Standing at its spot with its owner still, it stops and the run ends.
    pet->offsetTimeDelay = 1000;
    RunSeconds(6);
    EXPECT_FALSE(pet->GetAnimator()->GetBool("Run"));
    EXPECT_LT(glm::length(pet->object.Position() - pet->target), 0.3f);
}

TEST_F(PetTest, ReachesASpotOnItsOwnersFarSideWithoutStallingInTheOwner) {
    pet->Init(figure);
    pet->offsetTimeDelay = 1000;
    pet->offsetTimeCounter = 1000;
    pet->offsetLastPosition = Vec3(3, 0, 0);
    pet->navMeshAgent->Warp(figure.object.Position() - Vec3(8, 0, 0));
    pet->object.SetPosition(pet->navMeshAgent->NextPosition());
    RunSeconds(6);
    EXPECT_LT(glm::length(pet->object.Position() - (figure.object.Position() + Vec3(3, 0, 0))), 0.3f);
    EXPECT_FALSE(pet->GetAnimator()->GetBool("Run"));
}

TEST_F(PetTest, TurnsTenDegreesAFrameAndStopsWithoutAnOwner) {
    pet->object.SetRotation(kNoRotation);
    int frames = 0;
    const Quat wanted = FromEuler({0, 90, 0});
    while (std::abs(glm::dot(pet->object.Rotation(), wanted)) < 0.999999f && frames < 100) {
        pet->RotateFacing(wanted * Vec3(0, 0, 1));
        ++frames;
    }
    EXPECT_EQ(frames, 9);
    pet->RotateFacing(Vec3(0));
    EXPECT_GT(std::abs(glm::dot(pet->object.Rotation(), wanted)), 0.999999f) << "no direction, no turn";

    pet->Init(figure);
    RunFrames(2);
    figure.object.Destroy();
    RunFrames(1);
    const Vec3 left = pet->object.Position();
    RunFrames(30);
    EXPECT_EQ(pet->object.Position(), left) << "an owner that is gone is not followed";
}

TEST(PetInARoom, AFigureAgainstAWallKeepsItsPetInsideTheRoom) {
    // A 10 m room with a wall across it; the walls are 0.4 m thick and stand inside the floor.
    NavGeometry ground;
    ground.AddFloor(Vec3(0), Vec2(10.8f));
    for (const auto& [at, size] : {std::pair{Vec3(0, 0.6f, -5.2f), Vec3(10.8f, 1.2f, 0.4f)},
                                   {Vec3(0, 0.6f, 5.2f), Vec3(10.8f, 1.2f, 0.4f)},
                                   {Vec3(-5.2f, 0.6f, 0), Vec3(0.4f, 1.2f, 10.8f)},
                                   {Vec3(5.2f, 0.6f, 0), Vec3(0.4f, 1.2f, 10.8f)},
                                   {Vec3(2.5f, 0.6f, 1), Vec3(5, 1.2f, 0.4f)}})
        ground.AddBox(at, size);
    // Its owner stands against the south wall, facing away from it, when the pet is made: before the room's
    // mesh is there, as when a level is loading.
    Owner& figure = ActiveScene().Create("figure").SetPosition({0, 0, -4.7f}).Add<Owner>();
    Ref<PetController> pet =
        InstantiateModel(*Model::Load("people/toy"), ActiveScene(), "pet").Add<PetController>();
    pet->Init(figure);
    ActiveScene().Create("Room").Add<NavMeshSurface>(std::move(ground)).BuildNow();
    RunFrames(1);
    EXPECT_TRUE(pet->navMeshAgent->IsOnNavMesh()) << "on the floor once the floor is there";
    EXPECT_GT(pet->object.Position().z, -5);

    struct Case {
        const char* where;
        Vec3 at;
        float yaw;
    };
    // Each figure faces away from what is behind it: its back, and so its pet's spot, is toward the wall.
    for (const Case& c : {Case{"against the south wall", {0, 0, -4.7f}, 0},
                          Case{"in the south-west corner", {-4.7f, 0, -4.7f}, 45},
                          Case{"with the inner wall a metre behind", {2.5f, 0, 2}, 0},
                          Case{"against the east wall, side on", {4.7f, 0, 0}, 90}}) {
        SCOPED_TRACE(c.where);
        figure.object.SetPosition(c.at).SetRotation(FromEuler({0, c.yaw, 0}));
        for (int i = 0; i < 20; ++i) {
            pet->offsetTimeCounter = 0;
            pet->Init(figure);
            const Vec3 at = pet->object.Position();
            EXPECT_LT(std::max(std::abs(at.x), std::abs(at.z)), 5) << "inside the walls";
            EXPECT_TRUE(c.at.z < 1 || at.z > 1.2f) << "on its owner's side of the inner wall";
            EXPECT_TRUE(pet->navMeshAgent->IsOnNavMesh());
        }
        // Following for a while, it stays on the floor; its spot keeps its two seconds all the same.
        const Vec3 spot = pet->offsetLastPosition;
        RunSeconds(1.9f);
        EXPECT_EQ(pet->offsetLastPosition, spot);
        const Vec3 at = pet->object.Position();
        EXPECT_LT(std::max(std::abs(at.x), std::abs(at.z)), 5);
        EXPECT_TRUE(pet->navMeshAgent->IsOnNavMesh());
    }
}

} // namespace
} // namespace game
