/*
 * Checks what a character level is set up with: stats that grow with the stage, the speed of the
 * look, agent types found by name, and the weapon that moves between hand and scope. The weapon
 * tests share a fixture in which the hand belongs to the level and the camera stands outside it.
 * Weapon builds a gun there, MoveToScope and MoveOutScope start its moves, and frames have to be
 * run for a move to advance.
 */
#include <gtest/gtest.h>

#include "core/flow/stage_data.h"
#include "engine/frames.h"
#include "engine/navigation/nav_agent_type.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "modes/character/setup/camera_config.h"
#include "modes/character/setup/character_level.h"
#include "modes/character/setup/level_difficulty.h"
#include "modes/character/setup/nav_mesh_uti.h"
#include "modes/character/setup/preset_positioner.h"

namespace game {
namespace {

TEST(LevelStats, GrowsFromLevelOneToItsCapAndFollowsTheDisplayedStage) {
    // Starts at 2, adds 0.5 for each level above 1 and stops at 4: level 3 gives 2 + 2 * 0.5 = 3,
    // and level 10 would give 6.5 but is held at 4. Levels below 1 count as 1.
    const LevelStats stats{2, 0.5f, 4};
    const std::pair<int, float> cases[] = {{-3, 2}, {0, 2}, {1, 2}, {3, 3}, {5, 4}, {10, 4}};
    for (const auto& [level, value] : cases) EXPECT_FLOAT_EQ(stats.GetValue(level), value) << level;
    // The stage the player sees, not the level record that stays at 1.
    StageData::SetDisplayStage(3);
    EXPECT_FLOAT_EQ(stats.GetValue(), 3);
    const LevelDifficulty& difficulty = LevelDifficulty::Default();
    StageData::SetDisplayStage(1);
    const float slow = difficulty.AISpeed();
    StageData::SetDisplayStage(12);
    EXPECT_GT(difficulty.AISpeed(), slow);
}

TEST(CameraConfig, SlowsTheLookInTheScope) {
    CameraConfig config;
    EXPECT_EQ(std::pair(config.SensitivityX(), config.SensitivityY()), std::pair(50.0f, 3.6f));
    config.SetScope(true);
    // Both axes are scaled by 0.4: 50 becomes 20 and 3.6 becomes 1.44.
    EXPECT_FLOAT_EQ(config.SensitivityX(), 20);
    EXPECT_FLOAT_EQ(config.SensitivityY(), 1.44f);
    EXPECT_EQ(std::pair(config.MinimumY(), config.MaximumY()), std::pair(-90.0f, 22.0f));
}

TEST(NavMeshUti, FindsAgentTypesByTheirExactName) {
    const int small = NavAgentTypes::Add({.name = "Small", .radius = 0.2f});
    EXPECT_EQ(NavMeshUti::GetNavMeshAgentID("Humanoid"), 0);
    EXPECT_EQ(NavMeshUti::GetNavMeshAgentID("Small"), small);
    // No value rather than 0, because 0 is the id of Humanoid.
    EXPECT_EQ(NavMeshUti::GetNavMeshAgentID("small"), std::nullopt);
    EXPECT_EQ(NavMeshUti::GetNavMeshAgentID("Giant"), std::nullopt);
}

class PresetPositionerTest : public testing::Test {
protected:
    PresetPositionerTest()
        : level(ActiveScene().Create("Level")),
          hand(level.CreateChild("hand")),
          eye(ActiveScene().Create("Eye").SetPosition({0, 1.6f, 0})),
          camera(eye.Add<Camera>()) {
        hand.SetPosition({0.4f, 1.2f, 0.3f});
        level.Add<CharacterLevel>();
    }

    PresetPositioner& Weapon(bool canSet) {
        Object& gun = hand.CreateChild("gun");
        // Kept inactive until the fields are filled in, so that the component starts with them
        // set; the preset place is taken up on activation.
        gun.SetActive(false);
        gun.SetLocalPosition({9, 9, 9});
        auto& positioner = gun.Add<PresetPositioner>();
        positioner.mainCamera = &eye;
        positioner.zoomCamera = &camera;
        positioner.cameraConfig = config;
        positioner.canSet = canSet;
        positioner.presetPosition = {0.1f, 0, 0.2f};
        positioner.presetScale = Vec3(0.5f);
        positioner.scopePosition = {0, -0.1f, 0.3f};
        gun.SetActive(true);
        return positioner;
    }

    // Declared in the order they depend on each other, since members are initialised in this
    // order: hand needs level, and camera needs eye.
    Object& level;
    Object& hand;
    Object& eye;
    Camera& camera;
    std::shared_ptr<CameraConfig> config = std::make_shared<CameraConfig>();
};

TEST_F(PresetPositionerTest, ZoomsIntoTheScopeOverAFifthOfASecondAndBackToTheHand) {
    PresetPositioner& gun = Weapon(true);
    EXPECT_EQ(gun.object.LocalPosition(), Vec3(0.1f, 0, 0.2f));
    EXPECT_EQ(gun.object.LocalScale(), Vec3(0.5f));
    EXPECT_EQ(gun.handParent.Get(), &hand);

    gun.MoveToScope();
    EXPECT_EQ(gun.object.Parent(), &eye);
    // Read after the change of parent, so it is measured from the eye and can be averaged with
    // scopePosition.
    const Vec3 start = gun.object.LocalPosition();
    RunFrames(6); // after the frame it waits, 0.1 s

    // Halfway from 60 to 25: (60 + 25) / 2 = 42.5.
    EXPECT_NEAR(camera.fieldOfView, 42.5f, 1e-3f);
    EXPECT_NEAR(glm::distance(gun.object.LocalPosition(), (start + gun.scopePosition) / 2.0f), 0, 1e-4f);
    EXPECT_FALSE(gun.IsScope());
    RunFrames(7);
    EXPECT_EQ(camera.fieldOfView, 25);
    EXPECT_EQ(gun.object.LocalPosition(), gun.scopePosition);
    EXPECT_TRUE(gun.IsScope() && config->isScope);

    gun.MoveOutScope();
    EXPECT_EQ(gun.object.Parent(), &hand);
    RunFrames(1);
    RunFrame(0.5f); // one long frame ends it exactly
    EXPECT_EQ(gun.object.LocalPosition(), gun.presetPosition);
    EXPECT_EQ(camera.fieldOfView, 60);
    EXPECT_FALSE(gun.IsScope() || config->isScope);
}

TEST_F(PresetPositionerTest, ATurnBackHalfwayEndsTheWayIn) {
    PresetPositioner& gun = Weapon(true);
    gun.MoveToScope();
    RunFrames(6);
    gun.MoveOutScope();
    EXPECT_EQ(gun.object.Parent(), &hand);
    float widest = 0;
    bool narrowed = false;
    bool everInScope = false;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        // The widest view starts at 0, so the first frame cannot count as narrowing; from then on
        // any drop would mean the way in is still running.
        narrowed = narrowed || camera.fieldOfView < widest;
        widest = std::max(widest, camera.fieldOfView);
        everInScope = everInScope || gun.IsScope() || config->isScope;
    }
    EXPECT_FALSE(narrowed) << "only the way out zooms";
    EXPECT_FALSE(everInScope);
    EXPECT_EQ(gun.object.Parent(), &hand);
    EXPECT_EQ(gun.object.LocalPosition(), gun.presetPosition);
    EXPECT_EQ(camera.fieldOfView, 60);
}

TEST_F(PresetPositionerTest, LeavesAWeaponThatMayNotBeSetWhereTheSceneHasIt) {
    PresetPositioner& gun = Weapon(false);
    EXPECT_EQ(gun.object.LocalPosition(), Vec3(9));
    EXPECT_FALSE(gun.handParent);
    // A weapon never given a hand stays where it is rather than falling out of the scene.
    gun.Reset();
    EXPECT_EQ(gun.object.Parent(), &hand);
}

TEST_F(PresetPositionerTest, ALevelThatUnloadsInTheScopeLeavesNeitherTheZoomNorTheWeaponBehind) {
    PresetPositioner& gun = Weapon(true);
    // The shared config outlives the level, so a scope flag left on would reach whatever uses it
    // next.
    gun.cameraConfig = CameraConfig::Shared();
    gun.MoveToScope();
    RunFrames(20);
    ASSERT_TRUE(CameraConfig::Shared()->isScope);
    // The weapon hangs under the eye by now, outside the level's tree. A Ref can tell that it was
    // destroyed, where the plain reference gun could no longer be used.
    const Ref<Object> weapon = &gun.object;
    level.Destroy();
    RunFrames(1);
    EXPECT_FALSE(CameraConfig::Shared()->isScope);
    EXPECT_EQ(camera.fieldOfView, 60);
    EXPECT_FALSE(weapon) << "the weapon under the camera goes with its level";
}

} // namespace
} // namespace game
