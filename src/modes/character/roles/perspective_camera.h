#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Renderer;
}

namespace game {

enum class Perspective { FirstPerson, ThirdPerson, Obstruct };

/// The player's camera rig: which of the player's renderers show, and on which layer, for the view.
class PerspectiveCamera : public Component {
public:
    std::vector<Ref<Renderer>> firstPersonRenderers;
    std::vector<Ref<Renderer>> thirdPersonRenderers;
    Ref<Object> cameraTransform;

    game::Perspective Perspective() const { return perspective; }
    void SetPerspective(game::Perspective value);
    /// Puts every renderer of both lists on "FPS", or on "Player".
    void SetFPSLayer(bool isFPS);
    void ResetView();
    Object& GetCameraTransform() { return object; }

private:
    game::Perspective perspective = game::Perspective::ThirdPerson;
};

} // namespace game
