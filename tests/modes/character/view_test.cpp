/*
 * Checks two things that depend on the view: which player renderers show in each perspective, and
 * a marker that turns to the camera and hides itself. The camera test steps one rig through the
 * perspectives. The marker test runs game time up to just before and just after each moment of
 * hiding.
 */
#include <gtest/gtest.h>

#include "core/scene/layers.h"
#include "engine/animation/animator.h"
#include "engine/frames.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "modes/character/roles/indicator.h"
#include "modes/character/roles/perspective_camera.h"

namespace game {
namespace {

TEST(PerspectiveCamera, ShowsAndLayersThePlayersRenderersForEachView) {
    Object& rig = ActiveScene().Create("rig");
    auto& camera = rig.Add<PerspectiveCamera>();
    Object& arms = rig.CreateChild("arms");
    Object& body = rig.CreateChild("body");
    camera.firstPersonRenderers.emplace_back(&arms.Add<MeshRenderer>());
    camera.thirdPersonRenderers.emplace_back(&body.Add<MeshRenderer>());
    struct Case {
        Perspective perspective;
        bool bodyShown;
        int layer;
        bool rotationReset;
    };
    // Obstruct hides the body as first person does but keeps the player layer. The rotation is
    // reset in third person alone.
    const Case cases[] = {
        {Perspective::FirstPerson, false, layers::kFps, false},
        {Perspective::ThirdPerson, true, layers::kPlayer, true},
        {Perspective::Obstruct, false, layers::kPlayer, false},
    };
    for (const Case& c : cases) {
        const Quat turned = FromEuler({0, 30, 0});
        // The rig is turned anew for each case, so a reset can only come from this call of
        // SetPerspective.
        rig.SetLocalRotation(turned);
        camera.SetPerspective(c.perspective);
        EXPECT_EQ(camera.Perspective(), c.perspective);
        EXPECT_EQ(body.IsActive(), c.bodyShown);
        EXPECT_EQ(body.Layer(), c.layer);
        EXPECT_EQ(arms.Layer(), c.layer);
        EXPECT_EQ(rig.LocalRotation(), c.rotationReset ? kNoRotation : turned);
    }
}

TEST(Indicator, FacesTheCameraAndHidesAfterItsTimeOrAfterThreePlaysWhenShownFor) {
    Object& camera = ActiveScene().Create("camera").SetPosition({0, 5, -5});
    Object& marker = ActiveScene().Create("marker");
    marker.SetActive(false);
    auto& animator = marker.Add<Animator>();
    animator.AddClip("appear", 1.167f);
    auto& indicator = marker.Add<Indicator>();
    indicator.mainCamera = &camera;
    // The marker was made inactive so that its camera and clip are in place before it starts.
    // Activating it begins a showing of 2 s: still there at 1.9 s, gone at 2.1 s.
    marker.SetActive(true);
    RunSeconds(1.9f);
    EXPECT_TRUE(marker.IsActive());
    // The marker is at the origin, so its forward axis must match the direction to the camera at
    // (0, 5, -5).
    EXPECT_NEAR(glm::dot(marker.Rotation() * Vec3(0, 0, 1), glm::normalize(Vec3(0, 5, -5))), 1, 1e-4f);
    RunSeconds(0.2f);
    EXPECT_FALSE(marker.IsActive());

    indicator.ShowFor(0.5f);
    RunSeconds(2);
    indicator.ShowFor(10); // starts the sequence again
    // Three plays of 1.167 s take 3.5 s, which ends the showing long before the 10 s asked for:
    // visible at 3.4 s, hidden at 3.6 s.
    RunSeconds(3.4f);
    EXPECT_TRUE(marker.IsActive());
    EXPECT_EQ(animator.CurrentClip(), "appear");
    RunSeconds(0.2f);
    EXPECT_FALSE(marker.IsActive());
}

} // namespace
} // namespace game
