#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace game {

/// Stands on a camera whose plain opaque background fills the screen, and tells every camera drawn before
/// it that it is covered, so that they record nothing. The game's main camera, a 2D one that sees every
/// layer, would otherwise lay the whole arena out a second time each frame, flat and with its shadows and
/// cones, only for this camera's background to hide it all. Said again each frame, as other screens (the
/// lobby's backdrop) cover and uncover the main camera when they show and hide; a camera is uncovered again
/// when this one goes.
class CoverCamerasBehind : public Component {
public:
    void OnEnable() override { Cover(); }
    void OnLateUpdate() override { Cover(); }
    void OnDisable() override;

private:
    void Cover();

    std::vector<Ref<Camera>> covered;
};

} // namespace game
