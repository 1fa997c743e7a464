#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}

namespace game {

/// A place and a lens that the main camera takes on while this is active.
struct VirtualCamera : Component {
    bool orthographic = true;
    /// Half the height of the view, in world units.
    float orthographicSize = 2.5f;
    float fieldOfView = 60;
};

/// Chooses the main camera's view by the mode, shows the level only while it is played, and slides from one
/// level of a stage to the next.
class CameraController : public Component {
public:
    static constexpr float kSlideSeconds = 0.5f;

    CameraController();

    void OnStart() override;
    void OnLateUpdate() override;

    engine::Camera& Camera() const { return camera; }
    void EnterIngameHandler();
    /// Slides the view off the level to the right.
    void MoveOutLevel();
    /// Slides it back in from the left.
    void MoveInLevel();
    bool IsSliding() const;
    void SetCamModeChallenge(bool isModeChallenge);

    /// The view of every mode but the daily challenge. Boards are laid out flat, so its lens is orthographic
    /// too, unless a mode changes it.
    VirtualCamera& PerspectiveVCam;
    /// The daily challenge's view.
    VirtualCamera& OrthoVCam;
    /// The lobby covers the level that waits under it, so there is nothing to draw.
    LayerMask lobbyMask = 0;
    LayerMask ingameMask = kAllLayers;

private:
    VirtualCamera& AddView(std::string name);
    void SlideTo(Vec3 position);
    void FollowView();

    engine::Camera& camera;
    Vec3 restPosition{0};
};

} // namespace game
