#include <gtest/gtest.h>

#include "core/save/saved_values.h"
#include "core/wallet/profile.h"
#include "economy/city/city_camera_rig.h"
#include "economy/city/city_map_save.h"
#include "economy/city/city_scenery_picks.h"
#include "economy/city/hold_to_build.h"
#include "economy/city/map_select_model.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

const std::vector<CityBuilderMap>& FourTowns() {
    static const std::vector<CityBuilderMap> maps{{.name = "A", .plots = {{"a", 40}, {"b", 40}}},
                                                  {.name = "B", .plots = {{"a", 5}}},
                                                  {.name = "C", .plots = {{"a", 5}}},
                                                  {.name = "D", .plots = {{"a", 5}}}};
    return maps;
}

TEST(MapSelect, OpeningReadsEveryKeyAgainSoAMapOpenedElsewhereSaysEnter) {
    MapSelectModel lobby(FourTowns());
    EXPECT_TRUE(lobby.elements[0].unlocked);
    EXPECT_FALSE(lobby.elements[1].unlocked);
    // The map scene's own selector hears of the unlock; the lobby's was built before it.
    CityMapSave::Unlock(FourTowns()[1]);
    lobby.Open(0);
    lobby.SnapToElement(1);
    EXPECT_TRUE(lobby.CanEnter());
    EXPECT_EQ(lobby.SelectMessage(), "ENTER");
    // A locked card says which town opens it: the one before it, even while that one is locked too.
    lobby.SnapToElement(2);
    EXPECT_EQ(lobby.SelectMessage(), "FINISH B");
    lobby.SnapToElement(3);
    EXPECT_EQ(lobby.SelectMessage(), "FINISH C");
    lobby.UnlockMap(3);
    EXPECT_EQ(lobby.SelectMessage(), "ENTER");
}

TEST(MapSelect, CentresEachCardAndSnapsWithinTheRow) {
    MapSelectModel select(FourTowns());
    for (const float width : {600.0f, 420.0f}) {
        select.Layout({width, 700}, 1080);
        for (int i = 0; i < 4; ++i) {
            const float left = select.leftInset + i * select.Step() + select.ContentX(i);
            EXPECT_NEAR(left + width / 2, 540, 1) << width << " " << i;
        }
    }
    EXPECT_EQ(select.Open(2), -2 * select.Step());
    EXPECT_EQ(select.currentMap, 2);

    struct Case {
        float cards; // content x in steps, to the left
        int index;
    };
    for (const Case test :
         {Case{0, 0}, {-0.3f, 0}, {-5, 0}, {0.6f, 1}, {2.5f, 2}, {3.5f, 3}, {1.5f, 2}, {3.4f, 3}, {9, 3}}) {
        EXPECT_EQ(MapSelectModel::SnapIndex(-test.cards * 100, 100, 4), test.index) << test.cards;
    }
    EXPECT_EQ(MapSelectModel::SnapIndex(-250, 100, 9), 2);
    EXPECT_EQ(MapSelectModel::SnapIndex(-350, 100, 9), 4);
    EXPECT_EQ(MapSelectModel::SnapIndex(-350, 100, 0), 0);
    EXPECT_EQ(select.SnapToNearestElement(-20 * select.Step()), select.ContentX(3));
    EXPECT_EQ(select.currentMap, 3);
}

TEST(CityCameraRig, KeepsTheCameraOverTheTown) {
    CityCameraRig rig(
        {.speedModifier = -0.5f, .defaultPos = {10, 0, 20}, .areaSize = {40, 30}, .limitOffset = {4, 3}});
    EXPECT_EQ(rig.lowLimit, (Vec2{-6, 8}));
    EXPECT_EQ(rig.highLimit, (Vec2{26, 37}));
    const Vec3 start{10, 15, 20};
    EXPECT_EQ(rig.Move(start, {2, 0, -4}), (Vec3{9, 15, 22}));
    EXPECT_EQ(rig.Move(start, {10'000, 0, -10'000}), (Vec3{-6, 15, 37}));
    EXPECT_EQ(rig.MoveTo(start, {100, -3, -100}), (Vec3{26, -3, 8}));

    // A focus keeps the first place to come back to, and the rig ignores drags until it is back.
    rig.FocusOn(start);
    rig.FocusOn({1, 1, 1});
    EXPECT_EQ(rig.Move({1, 1, 1}, {2, 0, 2}), (Vec3{1, 1, 1}));
    EXPECT_EQ(rig.DeFocus(), start);
    rig.DeFocusDone();
    EXPECT_FALSE(rig.busy);
}

TEST(CityCameraRig, AFocusPutsTheTargetUnderTheScreenPoint) {
    engine::Camera& camera =
        engine::ActiveScene().Create("camera").SetPosition({0, 10, -10}).Add<engine::Camera>();
    camera.is3D = true;
    camera.object.SetRotation(engine::FromEuler({50, 10, 0}));
    const engine::Vec2 point{200, 300};
    const Vec3 target{3, 1, 4};
    const std::optional<Vec3> moved = FocusCameraPosition(camera, point, target, camera.object.Position());
    ASSERT_TRUE(moved);
    // From the new place the target shows under the point.
    camera.object.SetPosition(*moved);
    EXPECT_LT(glm::distance(engine::Vec2(camera.WorldToScreen(target)), point), 1e-2f);
    // A level above the camera is not under any point of a view that looks down.
    EXPECT_FALSE(FocusCameraPosition(camera, point, {3, 30, 4}, camera.object.Position()));
}

class HoldToBuildTest : public testing::Test {
protected:
    void SetUp() override {
        CityMapSave::SetTutorialDone();
        Profile::AddGold(1000, "test");
        state.Enter();
    }

    int Frame(float seconds = 0.05f) {
        state.Update(seconds);
        return hold.Update(seconds, state, [this] { return underPrimary; });
    }

    CityMaps maps{FourTowns()};
    CityMapState state{maps};
    HoldToBuild hold;
    int underPrimary = 0;
};

TEST_F(HoldToBuildTest, AFingerMustRestLongerThanTheHoldAndNeverDrag) {
    hold.Press(1);
    hold.Press(2);
    hold.Drag(1);
    EXPECT_EQ(Frame(), -1);
    EXPECT_EQ(Frame(), -1) << "exactly the hold";
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(hold.buildingPointerID, 2);
    // Lifting another finger, or one that never pressed, stops nothing.
    EXPECT_FALSE(hold.Release(1, state));
    EXPECT_FALSE(hold.Release(9, state));
    EXPECT_TRUE(state.buildingPlots[0].isBuilding);
    Frame();
    EXPECT_TRUE(hold.Release(2, state));
    EXPECT_FALSE(state.buildingPlots[0].isBuilding);
    const int paid = state.buildingPlots[0].paid;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(CityMapSave::ReadPaid(state.map)[0], paid);
}

TEST_F(HoldToBuildTest, AFinishedPlotIsLetGoAndTheRestingFingerStartsNothingMore) {
    hold.Press(1);
    underPrimary = -1; // the floor
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Frame(), -1);
    underPrimary = 0;
    EXPECT_EQ(Frame(), 0);
    while (!state.buildingPlots[0].finished()) Frame();
    Frame();
    EXPECT_EQ(hold.currentPlot, -1);
    EXPECT_EQ(Frame(), -1);
    EXPECT_EQ(CityMapSave::ReadPaid(state.map), (std::vector<int>{40, 0}));
    EXPECT_EQ(Profile::GetGold(), 960);
    // Every finger's ray goes through the primary pointer: once it is over another plot, the first finger in
    // press order that has rested starts it, even when a newer finger is the one over it.
    hold.Press(2);
    underPrimary = 1;
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(hold.buildingPointerID, 1);
}

TEST(CityWalker, WalksToTheOriginFirstAndGivesUpATargetItCannotReachOrAnotherHasTaken) {
    Random random(7);
    CityWalker walker;
    const std::vector<Vec3> waypoints{{20, 0, 0}, {0, 0, 20}, {-20, 0, 0}};
    const auto everywhere = [](Vec3) { return true; };
    EXPECT_EQ(walker.Wander({30, 0, 30}, waypoints, random, everywhere), Vec3(0));
    EXPECT_EQ(walker.Wander({1, 0, 1}, {}, random, everywhere), Vec3(0)) << "no waypoints, no new target";
    const Vec3 picked = walker.Wander({1, 0, 1}, waypoints, random, everywhere);
    EXPECT_TRUE(std::ranges::find(waypoints, picked) != waypoints.end());

    // Far from a target it cannot reach, it picks one it can, whichever it tries first.
    for (int trial = 0; trial < 8; ++trial) {
        walker.currentDestination = {20, 0, 0};
        const Vec3 reachable =
            walker.Wander({0, 0, -20}, waypoints, random, [](Vec3 at) { return at.x < 0; });
        EXPECT_EQ(reachable, Vec3(-20, 0, 0));
    }
    // With none reachable it still ends on a waypoint rather than waiting for ever.
    EXPECT_TRUE(std::ranges::find(waypoints, walker.Wander({0, 0, -20}, waypoints, random,
                                                           [](Vec3) { return false; })) != waypoints.end());

    // Where others are bound is busy: a person keeps off it while a free waypoint is left, and gives up a
    // target that another has taken since. Only when every waypoint is busy does it share one.
    const std::vector<Vec3> taken{{20.5f, 0, 0.5f}, {0, 0, 21}};
    for (int trial = 0; trial < 8; ++trial) {
        walker.currentDestination = {20, 0, 0};
        EXPECT_EQ(walker.Wander({0, 0, -20}, waypoints, random, everywhere, taken), Vec3(-20, 0, 0));
    }
    const std::vector<Vec3> everyWaypoint{{20, 0, 0}, {0, 0, 20}, {-20, 0, 0}};
    EXPECT_TRUE(std::ranges::find(waypoints, walker.Wander({1, 0, 1}, waypoints, random, everywhere,
                                                           everyWaypoint)) != waypoints.end());
    EXPECT_FALSE(CityWalker::IsCrowded({0, 0, 0}, taken));
    EXPECT_TRUE(CityWalker::IsCrowded({20, 3, 0}, taken)) << "on the ground, whatever the height";
    for (int trial = 0; trial < 8; ++trial)
        EXPECT_EQ(CityWalker::ChooseAction(random, true), CityWalker::Action::Wander);

    walker.idlePoseCount = 0;
    EXPECT_FALSE(walker.UpdatePose(0.1f, 100, 0, random));
    walker.idlePoseCount = 2;
    const std::optional<int> pose = walker.UpdatePose(0.1f, 100, 0, random);
    ASSERT_TRUE(pose);
    EXPECT_TRUE(*pose == 0 || *pose == 1);
    EXPECT_GE(walker.poseChangeTime, 103);
    EXPECT_EQ(CityWalker::AnimatorSpeed(2, 0), 0);
}

TEST(CityVariety, PicksSkipEmptyListsAndShowOneVariantUnlessSeveralMay) {
    Random random(3);
    EXPECT_TRUE(PickVariants(0, false, random).empty());
    EXPECT_FALSE(PickColor({}, random));
    int none = 0, all = 0;
    for (int i = 0; i < 200; ++i) {
        const std::vector<bool> one = PickVariants(4, false, random);
        EXPECT_EQ(std::ranges::count(one, true), 1);
        const auto shown = std::ranges::count(PickVariants(3, true, random), true);
        none += shown == 0;
        all += shown == 3;
    }
    EXPECT_GT(none, 0);
    EXPECT_GT(all, 0);
}

} // namespace
} // namespace game
