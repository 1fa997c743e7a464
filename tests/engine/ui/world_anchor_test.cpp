#include "engine/ui/world_anchor.h"

#include "engine/render/draw_list.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

/// Moves its object along x by a metre a frame, after the anchor has had its late update.
struct Walker : Component {
    void OnLateUpdate() override { object.SetPosition(object.Position() + Vec3(1, 0, 0)); }
};

class WorldAnchorTest : public UiTest {
protected:
    WorldAnchorTest() {
        anchor.target = figure;
        anchor.camera = eye;
        AddButton(anchor, "tag");
    }

    /// The screen is 540 by 960 pixels, half the design size. At a distance d a metre covers
    /// 480 / tan(30°) / d pixels, which is twice as many design pixels.
    static Vec2 Expected(Vec3 point) {
        const float perMetre = 2 * 480 / std::tan(Radians(30)) / point.z;
        return Vec2(point) * perMetre;
    }

    Vec2 Placed() const { return Vec2(anchor.object.Position()); }

    Camera& eye = ActiveScene().Create("eye").Add<Camera>();
    Object& figure = ActiveScene().Create("figure").SetPosition({0, 0, 10});
    WorldAnchor& anchor = AddChild<WorldAnchor>(canvas, "anchor");
};

TEST_F(WorldAnchorTest, FollowsAnObjectThatMovesLateInTheFrame) {
    EXPECT_FALSE(anchor.IsShown()) << "not placed yet";
    Walker& walker = figure.Add<Walker>();
    anchor.offset = {0, 2, 0};
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        EXPECT_TRUE(IsNear(Placed(), Expected({frame, 2, 10}))) << frame;
    }
    walker.SetEnabled(false);
    EXPECT_EQ(Tapped(Placed()), "tag");
}

TEST_F(WorldAnchorTest, HidesBehindTheCameraAndWithoutATarget) {
    Step();
    EXPECT_EQ(Tapped({0, 0}), "tag");

    figure.SetPosition({0, 0, -10});
    Step();
    EXPECT_FALSE(anchor.IsShown());
    EXPECT_EQ(Tapped(Placed()), "") << "lets the pointer through";
    DrawList list;
    RecordCanvases(list);
    EXPECT_TRUE(list.Commands().empty());

    eye.object.SetRotation(glm::angleAxis(Radians(180), Vec3(0, 1, 0)));
    Step();
    EXPECT_TRUE(anchor.IsShown()) << "the camera turned round";
    figure.Destroy();
    Step();
    EXPECT_FALSE(anchor.IsShown());
}

TEST_F(WorldAnchorTest, KeptInsideStandsOnTheWindowsEdgeTheWayItsTargetLies) {
    anchor.keepInside = 40;
    // The window shows 1080 by 1920 design pixels about its middle: its edges, 40 in, at x ±500, y ±920.
    struct Case {
        Vec3 at;
        Vec2 placed;
    };
    for (const Case& c : {Case{{1, 2, 10}, Expected({1, 2, 10})},
                          {{40, 0, 10}, {500, 0}},
                          {{-40, -10, 10}, {-500, -125}},
                          {{0, 80, 10}, {0, 920}},
                          // Behind the camera: still on the side where it stands, right or above.
                          {{2, 0, -10}, {500, 0}},
                          {{0, 0.5f, -10}, {0, 920}}}) {
        figure.SetPosition(c.at);
        Step();
        EXPECT_TRUE(anchor.IsShown()) << c.at.x << "," << c.at.y << "," << c.at.z;
        EXPECT_TRUE(IsNear(Placed(), c.placed))
            << c.at.x << "," << c.at.y << "," << c.at.z << " at " << Placed().x << "," << Placed().y;
    }
    figure.Destroy();
    Step();
    EXPECT_FALSE(anchor.IsShown()) << "no target, no mark";
}

TEST_F(WorldAnchorTest, KeptInsideStopsShortOfThePiecesOnTheEdgeStillPointingTheWayItsTargetLies) {
    anchor.keepInside = 40;
    // A column at the right edge and a band across the top, as a HUD puts them; 40 before them is x 360
    // for the column and y 760 for the band.
    anchor.keepClearOf = {{{400, -300}, {540, 300}}, {{-540, 800}, {540, 960}}};
    struct Case {
        Vec3 at;
        Vec2 placed;
    };
    for (const Case& c : {// Straight right, into the column: stopped before it, still straight right.
                          Case{{40, 0, 10}, {360, 0}},
                          // Right and a little up: stopped at the column's face, on the same line.
                          {{40, 5, 10}, {360, 45}},
                          // Straight up, into the band.
                          {{0, 80, 10}, {0, 760}},
                          // Right and low, below the column: on the window's edge as before.
                          {{20, -40, 10}, {460, -920}},
                          // Behind the camera, right: the column still holds it off.
                          {{2, 0, -10}, {360, 0}},
                          // In the window, though under the column: where it stands, not moved.
                          {{2.6f, 0, 10}, Expected({2.6f, 0, 10})}}) {
        figure.SetPosition(c.at);
        Step();
        EXPECT_TRUE(IsNear(Placed(), c.placed))
            << c.at.x << "," << c.at.y << "," << c.at.z << " at " << Placed().x << "," << Placed().y;
    }
}

TEST_F(WorldAnchorTest, ScalesWithDistanceWithinItsLimits) {
    anchor.scaleDistance = 10;
    anchor.maxScale = 2;
    for (const auto& [distance, scale] : {std::pair{10.0f, 1.0f}, {20, 0.5f}, {2, 2}}) {
        figure.SetPosition({0, 0, distance});
        Step();
        EXPECT_FLOAT_EQ(anchor.object.LocalScale().x, scale) << distance;
    }
}

} // namespace
} // namespace engine
