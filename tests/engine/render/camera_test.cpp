/*
 * Checks how a camera maps between the screen and the world, which shapes it records and in what
 * order, and when a particle effect reports its end. The mapping tests project a known point and
 * pick it again, so each direction checks the other. The last test covers fitting a portrait view
 * into a window.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/frames.h"
#include "engine/render/display.h"
#include "engine/render/flat_renderers.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "platform/window.h"

namespace engine {
namespace {

Camera& MakeCamera() {
    return ActiveScene().Create("camera").SetPosition({0, 0, -10}).Add<Camera>();
}

TEST(Camera, MapsBetweenScreenAndWorldInBothProjections) {
    Camera& camera = MakeCamera();
    camera.orthographic = true;
    // The view is 10 units high on 960 pixels, so one unit is 96 pixels from the middle at x =
    // 270. A height of 5 is the top edge, pixel 0, and the third value is the depth from the
    // camera at z = -10.
    EXPECT_LT(glm::distance(camera.WorldToScreen({1, 5, 0}), Vec3(270 + 96, 0, 10)), 1e-3f);

    camera.object.SetRotation(FromEuler({20, -10, 5}));
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Vec3 point{1, -2, 3};
        EXPECT_LT(glm::distance(camera.ScreenToPlane(camera.WorldToScreen(point), point.z), point), 1e-3f);
    }
}

TEST(Camera, PicksThePointUnderAPixelOnAnyPlaneInFrontOfIt) {
    Camera& camera = MakeCamera();
    camera.is3D = true;
    camera.object.SetPosition({2, 9, -12}).SetRotation(FromEuler({35, 15, 0})); // looking down at a floor
    struct Case {
        const char* plane;
        Vec3 point;
        Vec3 normal;
        Vec3 seen; // on the plane, in front of the camera
    };
    const Case cases[] = {
        {"the floor", {0, 0, 0}, {0, 1, 0}, {3, 0, 1}},
        {"a raised floor, its normal down", {0, 1.5f, 0}, {0, -1, 0}, {-1, 1.5f, 4}},
        {"a wall", {6, 0, 0}, {1, 0, 0}, {6, 2, 3}},
        {"a slope", {0, 0, 0}, glm::normalize(Vec3(0, 1, -1)), {1, 2, 2}},
    };
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.plane << (orthographic ? ", orthographic" : ""));
            const std::optional<Vec3> picked =
                camera.ScreenToPlane(Vec2(camera.WorldToScreen(c.seen)), c.point, c.normal);
            ASSERT_TRUE(picked);
            EXPECT_LT(glm::distance(*picked, c.seen), 1e-3f);
        }
    }
    camera.orthographic = false;
    // A plane above the camera is behind the rays that look down, and one along the view is never met.
    const Vec2 middle = Vec2(camera.WorldToScreen({3, 0, 1}));
    EXPECT_FALSE(camera.ScreenToPlane(middle, {0, 20, 0}, {0, 1, 0}));
    const Vec3 forward = camera.object.Rotation() * Vec3(0, 0, 1);
    const Vec3 side = glm::normalize(glm::cross(forward, Vec3(0, 1, 0)));
    // This plane holds both the camera and its view direction, so the ray runs within it instead
    // of crossing it.
    EXPECT_FALSE(camera.ScreenToPlane(Vec2(camera.WorldToScreen(camera.object.Position() + forward * 5.0f)),
                                      camera.object.Position(), side));
}

TEST(Camera, DrawsItsLayersInFrontOfItFromFarToNear) {
    MakeCamera().cullingMask = MaskOf(0);
    // Each shape is known by its width in the recorded list. Those 9 wide must not appear: one is
    // inactive, one is on a layer outside the mask and one is behind the camera.
    const auto add = [](float width, float z) -> Renderer& {
        return ActiveScene().Create("shape").SetPosition({0, 0, z}).Add<RoundedRectRenderer>(Vec2(width));
    };
    add(2, -1);
    add(9, 0).object.SetActive(false);
    add(3, -1);
    add(1, 4);
    add(4, 8).sortingOrder = 1;
    add(9, 0).object.SetLayer(3);
    add(9, -20);

    DrawList list;
    RecordFrame(list);
    std::vector<float> widths;
    for (const DrawList::Command& command : list.Commands()) {
        widths.push_back(std::get<DrawList::RoundedRectShape>(command.shape).rect.Size().x);
    }
    // Width 1 is the farthest of the ordinary ones, and 2 and 3 share a depth and keep the order
    // of creation. Width 4 is farther still, but its sorting order puts it last.
    EXPECT_EQ(widths, (std::vector<float>{1, 2, 3, 4}));
}

TEST(ParticleEmitter, ReportsOnceWhenItsLastParticleIsGone) {
    auto& emitter = ActiveScene().Create("effect").Add<ParticleEmitter>(
        ParticleEffect{.burst = 5, .rate = 10, .duration = 1, .lifetime = 0.5f});
    int stops = 0;
    emitter.onStopped.Add(emitter, [&] { ++stops; });
    // Emission ends at 1 s, but particles born near the end live 0.5 s longer, so at 1.2 s some
    // remain and the effect has not stopped yet.
    RunSeconds(1.2f);
    EXPECT_GT(emitter.Count(), 0);
    EXPECT_EQ(stops, 0);
    RunSeconds(1);
    EXPECT_EQ(stops, 1);
}

TEST(Window, KeepsAPortraitView) {
    using platform::Viewport;
    // A view that already fits is left as it is. The wide window narrows it to 3:4 of the height,
    // 1080 * 3 / 4 = 810, centred with (1920 - 810) / 2 = 555 at each side. The tall one limits it
    // to 3:7, 300 * 7 / 3 = 700, with 150 above and below.
    for (const Viewport expected :
         {Viewport{0, 0, {540, 960}, {540, 960}}, Viewport{555, 0, {810, 1080}, {1920, 1080}},
          Viewport{0, 150, {300, 700}, {300, 1000}}}) {
        EXPECT_EQ(platform::FitPortrait(expected.window), expected);
    }
}

} // namespace
} // namespace engine
