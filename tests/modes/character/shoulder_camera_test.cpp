#include "modes/character/round/shoulder_camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/frames.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "modes/character/arena/arena_camera_fit.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/character.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/compass/compass.h"
#include "modes/character/compass/compass_heading.h"
#include "modes/character/round/character_round.h"
#include "platform/input.h"
#include "support/journey.h"

namespace game {
namespace {

float FlatAngle(Vec3 from, Vec3 to) {
    return Degrees(std::acos(std::clamp(
        glm::dot(glm::normalize(Vec2(from.x, from.z)), glm::normalize(Vec2(to.x, to.z))), -1.0f, 1.0f)));
}

/// A figure alone on an empty floor, followed.
class ShoulderCameraTest : public testing::Test {
protected:
    ShoulderCameraTest() {
        eye.SetPosition({0, 10, -10});
        shoulder.target = &figure;
        shoulder.glide = 0;
        shoulder.SetEnabled(true);
    }

    Object& figure = ActiveScene().Create("figure");
    Object& eye = ActiveScene().Create("eye");
    ShoulderCamera& shoulder = [this]() -> ShoulderCamera& {
        ShoulderCamera& made = eye.Add<ShoulderCamera>();
        made.SetEnabled(false);
        return made;
    }();
};

TEST_F(ShoulderCameraTest, StandsBehindAndAboveAndTurnsOnlyWithAnAim) {
    RunFrames(1);
    EXPECT_NEAR(eye.Position().z, -shoulder.distance * std::cos(Radians(shoulder.pitch)) + shoulder.lookAhead,
                1e-3f);
    EXPECT_NEAR(shoulder.Tilt(), shoulder.pitch, 1e-4f) << "no window to make it steeper";
    EXPECT_GT(eye.Position().y, 5);

    // However the figure turns and wherever it goes, the heading stays: the camera follows its place, not
    // its facing, so the view never swings under a steering thumb.
    for (const float turn : {45.0f, -60.0f, 120.0f, 180.0f}) {
        figure.SetRotation(FromEuler({0, turn, 0}));
        figure.SetPosition(figure.Position() + figure.Rotation() * Vec3(0, 0, 3));
        RunFrames(120);
        EXPECT_NEAR(shoulder.Yaw(), 0, 1e-4f) << turn;
        const Vec3 back = eye.Position() - figure.Position();
        EXPECT_NEAR(FlatAngle(back, -shoulder.FlatForward()), 0, 0.5f) << turn;
    }
    shoulder.Turn(30);
    EXPECT_NEAR(shoulder.Yaw(), 30, 1e-3f) << "an aim turns it at once";
}

// A grown figure is seen from farther back, in step with its size, so that it hides no more of the room.
TEST_F(ShoulderCameraTest, StandsBackInStepWithTheFiguresGrowth) {
    Character& grown = figure.Add<Character>();
    RunFrames(1);
    const float near = glm::length(eye.Position() - figure.Position());
    grown.SetScaleRatio(1.6f);
    RunFrames(120);
    EXPECT_NEAR(glm::length(eye.Position() - figure.Position()) / near, 1.6f, 0.02f);
}

TEST_F(ShoulderCameraTest, ComesInFrontOfAWallThatWouldHideTheFigure) {
    Object& wall = ActiveScene().Create("wall");
    wall.SetPosition({0, 5, -1.5f});
    wall.Add<BoxCollider3D>(Vec3(8, 10, 0.5f));
    RunFrames(2);
    EXPECT_GT(eye.Position().z, -1.25f) << "on the figure's side of the wall";
    EXPECT_GE(glm::length(eye.Position() - (figure.Position() + Vec3(0, shoulder.lookHeight, 0))),
              shoulder.nearest - 1e-3f);
    wall.SetActive(false);
    RunFrames(1);
    EXPECT_LT(eye.Position().z, -2) << "back where it stands once the wall is gone";
}

TEST_F(ShoulderCameraTest, ComesInAndLooksDownMoreSteeplyAndGentlyAtAWallCloseAhead) {
    Object& wall = ActiveScene().Create("wall");
    wall.SetPosition({0, 5, 2});
    wall.Add<BoxCollider3D>(Vec3(8, 10, 0.5f));
    wall.SetActive(false);
    RunFrames(2);
    EXPECT_NEAR(shoulder.Tilt(), shoulder.pitch, 1e-4f) << "an open floor ahead";
    const Vec3 looked = figure.Position() + Vec3(0, shoulder.lookHeight, shoulder.lookAhead);
    const float open = glm::distance(eye.Position(), looked);
    // The wall's face is 1.75 m ahead of the point looked at.
    const float near = 1 - 1.75f / shoulder.wallReach;
    for (const bool there : {true, false}) {
        wall.SetActive(there);
        float last = shoulder.Tilt();
        float steepest = 0;
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames(1);
            steepest = std::max(steepest, std::abs(shoulder.Tilt() - last));
            last = shoulder.Tilt();
        }
        SCOPED_TRACE(there ? "at the wall" : "the wall gone");
        EXPECT_NEAR(last, shoulder.pitch + (there ? shoulder.wallTilt * near : 0), 0.01f);
        EXPECT_NEAR(glm::distance(eye.Position(), looked) / open, there ? 1 - shoulder.wallCloser * near : 1,
                    1e-3f);
        EXPECT_LT(steepest, 1) << "degrees in a frame: eased, never a jump";
        EXPECT_NEAR(shoulder.Yaw(), 0, 1e-4f) << "the heading is the aim's alone";
    }
    figure.SetPosition({0, 0, -4});
    wall.SetActive(true);
    RunFrames(240);
    EXPECT_NEAR(shoulder.Tilt(), shoulder.pitch, 1e-3f) << "a wall beyond reach leaves the view as it is";
}

// The arena's own lens on windows of every shape: the player shows low in the middle, above the thumbs, and
// the bottom edge shows no more floor behind it than a 9:16 phone does, so that a player with its back to a
// wall sees that wall as a strip and not the house beyond it.
TEST(ShoulderCameraFraming, ThePlayerSitsLowInTheMiddleWithLittleFloorBehindItOnEveryWindow) {
    ArenaShape shape;
    shape.width = 14;
    shape.depth = 14;
    shape.walls = ArenaShape::OuterWalls(shape.width, shape.depth);
    shape.playerAt = {0, 0, -5};
    platform::SetScreenSize({540, 960});
    CharacterArena& arena = CharacterArena::Build(ActiveScene(), shape);
    const Camera& camera = *arena.ViewCamera();
    camera.object.Get<ArenaCameraFit>()->SetEnabled(false);
    ShoulderCamera& shoulder = camera.object.Add<ShoulderCamera>();
    shoulder.target = &arena.Player().object;
    const Vec3 feet = arena.Player().object.Position();
    // Where the bottom edge's middle meets the floor, in metres behind the feet, and the floor's width seen
    // across at the feet.
    const auto behind = [&](const platform::ScreenSize size) {
        const Ray ray = camera.ScreenToRay({size.width / 2.0f, static_cast<float>(size.height)});
        const Vec3 hit = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
        return glm::dot(feet - hit, shoulder.FlatForward());
    };
    const auto across = [&](const platform::ScreenSize size) {
        const float depth = camera.WorldToScreen(feet).z;
        return glm::distance(
            camera.ScreenToWorld({0, size.height / 2.0f}, depth),
            camera.ScreenToWorld({static_cast<float>(size.width), size.height / 2.0f}, depth));
    };
    float widest = 0;
    for (const platform::ScreenSize size : {platform::ScreenSize{540, 960},
                                            {720, 1280},
                                            {1080, 2160},
                                            {1080, 2400},
                                            {1080, 2520},
                                            {1536, 2048},
                                            {1200, 1600},
                                            {1600, 1000}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        platform::SetScreenSize(size);
        shoulder.Snap();
        RunFrames(1);
        const Vec3 seen = camera.WorldToScreen(feet + Vec3(0, shoulder.lookHeight, 0));
        EXPECT_NEAR(seen.x, size.width / 2.0f, 1);
        EXPECT_NEAR(seen.y / size.height, shoulder.spot, 0.005f);
        EXPECT_LT(behind(size), 2.3f) << "metres of floor behind the player";
        EXPECT_GT(behind(size), 0.5f) << "the floor it stands on shows round its feet";
        // Cut at the sides on a phone taller than 9:16, but not by much: the room round the player shows.
        if (size == platform::ScreenSize{540, 960}) widest = across(size);
        EXPECT_GT(across(size), widest * 0.75f) << "metres of the room across";
        const Ray top = camera.ScreenToRay({size.width / 2.0f, 0});
        EXPECT_LT(top.direction.y, -std::sin(Radians(20))) << "the top edge shows floor, not sky";
    }

    // Given the room, a figure at its far wall shows below the level's bar, the player's place kept.
    const ArenaCameraFit& fit = *camera.object.Get<ArenaCameraFit>();
    shoulder.roomCentre = fit.centre;
    shoulder.roomHalf = fit.halfSize;
    for (const platform::ScreenSize size : {platform::ScreenSize{540, 960}, {1080, 2400}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        platform::SetScreenSize(size);
        shoulder.Snap();
        RunFrames(1);
        const float scale = std::min(size.width / 1080.0f, size.height / 1920.0f);
        const Vec3 head(0, shoulder.figureHeight, fit.halfSize.y);
        EXPECT_GE(camera.WorldToScreen(head).y, shoulder.clearTop * scale - 1) << "below the bar";
        const Vec3 seen = camera.WorldToScreen(feet + Vec3(0, shoulder.lookHeight, 0));
        EXPECT_NEAR(seen.y / size.height, shoulder.spot, 0.005f);
    }
}

/// The camera of a real round of the first arena.
class ShoulderCameraRound : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        StartInLobby(31);
        Tap("btnArena");
        WaitUntil([] { return CharacterRound::Instance() && State() == GameState::IN_GAME && !IsLoading(); });
        Wait(1);
    }

    static Object& Player() { return CharacterRound::Instance()->Arena().Player().object; }
    static Object& Eye() { return CharacterRound::Instance()->Arena().ViewCamera()->object; }
    static Vec3 Facing(const Object& object) { return object.Rotation() * Vec3(0, 0, 1); }
};

TEST_F(ShoulderCameraRound, PlayIsSeenOverTheShoulderAndTheAimTurnsPlayerCameraAndSteering) {
    EXPECT_LT(FlatAngle(Eye().Position() - Player().Position(), -Facing(Player())), 5) << "behind";
    EXPECT_GE(Degrees(std::asin(-Facing(Eye()).y)), 50) << "looking down";
    const Vec3 eyeWas = Facing(Eye());
    const Vec3 playerWas = Facing(Player());
    ASSERT_TRUE(Compass::Instance() && Compass::Instance()->SouthMark);
    const float southWas = Compass::Instance()->SouthMark->Position().x;

    // The trigger finger dragged 120 pixels right: 60 degrees, for the player and the camera alike.
    Do("touch 2 began 400 600");
    const Compass& compass = *Compass::Instance();
    for (int step = 1; step <= 6; ++step) {
        Do("touch 2 moved " + std::to_string(400 + 20 * step) + " 600");
        // The mark stands where this frame's view puts it, not the frame before's.
        const float south = compass::SignedAngle(compass::GroundHeading(Eye().Rotation()), compass::kSouth);
        EXPECT_NEAR(
            compass.SouthMark->Position().x,
            compass::StripPlace(south, compass.boundaries[0]->Position(), compass.boundaries[1]->Position())
                .x,
            0.5f)
            << "step " << step;
    }
    Do("touch 2 ended 520 600");
    Wait(1.5);
    EXPECT_NEAR(FlatAngle(playerWas, Facing(Player())), 60, 2);
    EXPECT_NEAR(FlatAngle(eyeWas, Facing(Eye())), 60, 2);
    EXPECT_LT(Compass::Instance()->SouthMark->Position().x, southWas - 1)
        << "the compass turns with the view";

    // The thumb pushed up the screen walks the player the way the camera now looks.
    const Vec3 from = Player().Position();
    const Vec3 ahead = Facing(Eye());
    Do("touch 1 began 130 760");
    Do("touch 1 moved 130 560");
    Wait(0.6);
    Do("touch 1 ended 130 560");
    EXPECT_GT(glm::length(Player().Position() - from), 0.5f);
    EXPECT_LT(FlatAngle(Player().Position() - from, ahead), 12);
}

/// The same round on a screen of so many pixels, and the drag that crosses two ninths of its width.
struct AimScreen {
    platform::ScreenSize size;
    int pixels;
};

class ShoulderCameraRoundOnScreen : public ShoulderCameraRound,
                                    public testing::WithParamInterface<AimScreen> {
protected:
    void SetUp() override {
        options.size = GetParam().size;
        ShoulderCameraRound::SetUp();
    }
};

TEST_P(ShoulderCameraRoundOnScreen, TheAimTurnsAsFarForTheSameShareOfTheScreen) {
    // 60 degrees, whatever the pixels of the screen.
    const auto [size, pixels] = GetParam();
    const Vec3 was = Facing(Player());
    const int x = size.width * 3 / 4;
    const std::string y = " " + std::to_string(size.height / 2);
    Do("touch 2 began " + std::to_string(x) + y);
    for (int step = 1; step <= 4; ++step) Do("touch 2 moved " + std::to_string(x + pixels * step / 4) + y);
    Do("touch 2 ended " + std::to_string(x + pixels) + y);
    Wait(0.3);
    EXPECT_NEAR(FlatAngle(was, Facing(Player())), 60, 2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShoulderCameraRoundOnScreen,
                         testing::Values(AimScreen{{540, 960}, 120}, AimScreen{{1080, 2400}, 240}));

TEST_F(ShoulderCameraRound, SteeringAloneNeverTurnsTheView) {
    // The thumb held to the right, then down towards the camera: the player runs the way it points on the
    // screen, and the view keeps its heading throughout.
    const ShoulderCamera& shoulder = *Eye().Get<ShoulderCamera>();
    const float yaw = shoulder.Yaw();
    struct Case {
        int dx, dy;
        Vec2 onScreen;
    };
    for (const Case& c : {Case{100, 0, {1, 0}}, Case{0, 100, {0, 1}}}) {
        const Vec3 from = Player().Position();
        Do("touch 1 began 135 780");
        Do("touch 1 moved " + std::to_string(135 + c.dx) + " " + std::to_string(780 + c.dy));
        Wait(0.8);
        EXPECT_NEAR(shoulder.Yaw(), yaw, 1e-3f) << c.dx << "," << c.dy;
        // Seen through the view as it stands now, which has only moved along with the player.
        const Camera& camera = *CharacterRound::Instance()->Arena().ViewCamera();
        const Vec2 went = Vec2(camera.WorldToScreen(Player().Position())) - Vec2(camera.WorldToScreen(from));
        Do("touch 1 ended 135 780");
        ASSERT_GT(glm::length(went), 20) << "pixels run";
        EXPECT_GT(glm::dot(glm::normalize(went), c.onScreen), std::cos(Radians(20))) << c.dx << "," << c.dy;
        Wait(0.3);
    }
}

} // namespace
} // namespace game
