/*
 * Checks a portal that swings two doors about z, and a handler that moves a wall to another layer
 * while a state of an FSM runs. The portal cases share a fixture that hangs two child doors on the
 * opener; they call Open and Close, let simulated seconds pass and read the angles back. Whether a
 * call is taken depends on the clock and on earlier calls, so the waits between calls are part of
 * each case.
 */
#include <gmock/gmock.h>

#include "core/states/fsm.h"
#include "engine/frames.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "modes/character/traps/portal_opener.h"
#include "modes/character/traps/zombie_disabler.h"

namespace game {
namespace {

class PortalTest : public testing::Test {
protected:
    PortalTest()
        : portal(ActiveScene().Create("portal").Add<PortalOpener>()),
          left(portal.object.CreateChild("left")),
          right(portal.object.CreateChild("right")) {
        portal.leftDoor = &left;
        portal.rightDoor = &right;
        // The 30 degrees about y are there to be kept: the swing case reads them back once the
        // doors are open.
        left.SetLocalRotation(FromEuler({0, 30, 0}));
        right.SetLocalRotation(FromEuler({0, 30, 0}));
    }

    /// Each door's angle about z, in -180..180.
    std::pair<float, float> Doors() const {
        const auto z = [](const Object& door) {
            const float angle = ToEuler(door.LocalRotation()).z;
            // Rounding lets whole angles be compared exactly, and an angle of 181 comes out as 181
            // - 360 = -179.
            return std::round(angle > 180 ? angle - 360 : angle);
        };
        return {z(left), z(right)};
    }

    PortalOpener& portal;
    Object& left;
    Object& right;
};

TEST_F(PortalTest, SwingsOpenAndBackEachDoorItsOwnWay) {
    // Without this second the call would fall in the clock's first openTime, where an opening is
    // refused.
    RunSeconds(1);
    portal.Open();
    EXPECT_FALSE(portal.IsOpenning()) << "the opening begins after the routine's wait";
    RunFrames(1);
    EXPECT_TRUE(portal.IsOpenning());
    RunSeconds(0.25f);
    const auto [leftMid, rightMid] = Doors();
    EXPECT_LT(leftMid, -60);
    EXPECT_GT(rightMid, 60);
    portal.Close();
    RunSeconds(0.3f);
    EXPECT_EQ(Doors(), std::pair(-179.0f, 179.0f)) << "a close while opening is refused";
    EXPECT_NEAR(ToEuler(left.LocalRotation()).y, 30, 0.01f) << "the other angles stay";

    portal.Close();
    RunSeconds(0.25f);
    const auto [leftBack, rightBack] = Doors();
    EXPECT_THAT(leftBack, testing::AllOf(testing::Gt(-179), testing::Lt(-5))) << "back the way it came";
    EXPECT_THAT(rightBack, testing::AllOf(testing::Lt(179), testing::Gt(5)));
    RunSeconds(0.3f);
    EXPECT_EQ(Doors(), std::pair(0.0f, 0.0f));

    // The delay runs out at 0.5 s, before the swing ends. The close is judged then, not when it
    // was asked for, so it is dropped, and the further 0.5 s shows that it isn't made up later.
    portal.Close(0.5f);
    portal.Open();
    RunSeconds(0.6f);
    EXPECT_EQ(Doors(), std::pair(-179.0f, 179.0f));
    RunSeconds(0.5f);
    EXPECT_EQ(Doors(), std::pair(-179.0f, 179.0f)) << "the delayed close came while the doors were opening";
    portal.Close(0.2f);
    RunSeconds(0.8f);
    EXPECT_EQ(Doors(), std::pair(0.0f, 0.0f));
}

TEST_F(PortalTest, ARefusedOpeningStillCountsAsTheLast) {
    portal.Open();
    RunSeconds(0.7f);
    EXPECT_EQ(Doors(), std::pair(0.0f, 0.0f)) << "within the first openTime of the clock";
    portal.Open();
    RunSeconds(0.3f);
    portal.Open(); // 0.3 s after the last: refused, but it becomes the last
    RunSeconds(0.3f);
    // Both doors are put back by hand, so any swing started by the next call would show as an
    // angle other than 0.
    left.SetLocalRotation(kNoRotation);
    right.SetLocalRotation(kNoRotation);
    portal.Open(); // 0.3 s after the refused one
    RunSeconds(0.6f);
    EXPECT_EQ(Doors(), std::pair(0.0f, 0.0f));
    // The stamp is that of the last call, 0.6 s ago, though that call moved nothing.
    EXPECT_NEAR(portal.LastOpenTime(), Time::Elapsed() - 0.6, 0.02);
}

TEST(KillZoneBlocker, GoesToTheDefaultLayerWhileItsStateRuns) {
    struct Case {
        LayerMask mask;
        int inside;
        int after;
    };
    const Case cases[] = {
        {MaskOf(8), 0, 8},
        {MaskOf(8) | MaskOf(9), 0, 9}, // the highest layer named
        {0, 8, 8},                     // no layer to go back to: not moved at all
    };
    for (const Case& c : cases) {
        FSM fsm("test");
        FSMState& revive = *fsm.AddState(2);
        fsm.AddState(3);
        Object& wall = ActiveScene().Create("wall").SetLayer(8);
        ZombieDisabler::ObstacleHandler handler(revive, &wall.Add<BoxCollider3D>(Vec3(1)), c.mask);
        revive.AddAction(handler);
        fsm.Start(2);
        EXPECT_EQ(wall.Layer(), c.inside) << c.mask;
        fsm.Start(3);
        EXPECT_EQ(wall.Layer(), c.after) << c.mask;
        // The states run once more with the wall gone, so entering and leaving must both cope with
        // a destroyed collider.
        wall.DestroyNow();
        fsm.Start(2);
        fsm.Start(3);
    }
}

} // namespace
} // namespace game
