#include "screens/lobby/lobby_backdrop.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/image.h"

namespace game {

LobbyBackdrop::LobbyBackdrop() : bg(AddChild<Image>(this, "bg", "backdrops/lobby").Blocking()) {
    rect.onResized.Add(this, &LobbyBackdrop::Arrange);
    Stretch();
}

void LobbyBackdrop::Arrange() {
    constexpr float kSkyShare = 0.385f; // of the picture's height
    constexpr float kAspect = kDesignSize.x / kDesignSize.y;
    // As small as it can be with its horizon in place, the banner's strip included.
    const Vec2 view = ViewBounds().Size() + 4.0f;
    const float height = std::max((view.y - kHorizonDepth) / (1 - kSkyShare), view.x / kAspect);
    bg.Pin(Anchor::Top, {0, height * kSkyShare - kHorizonDepth}).Sized(height * kAspect, height);
}

void LobbyBackdrop::OnEnable() {
    coveredCamera = Camera::Main();
    if (coveredCamera) coveredCamera->isCovered = true;
}

void LobbyBackdrop::OnDisable() {
    if (coveredCamera) coveredCamera->isCovered = false;
}

} // namespace game
