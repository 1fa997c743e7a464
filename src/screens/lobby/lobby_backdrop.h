#pragma once

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace engine {
class Camera;
}

namespace game {

/// Design pixels from the top of the view down to where the hills meet the sky.
inline constexpr float kHorizonDepth = 430;

/// The hills behind the lobby. They hide the level that waits underneath and take the presses meant for it.
class LobbyBackdrop : public Placed<LobbyBackdrop> {
public:
    LobbyBackdrop();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Arrange();

    Image& bg;
    Ref<Camera> coveredCamera;
};

} // namespace game
