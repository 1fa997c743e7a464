/*
 * Applies a view by showing or hiding the third-person renderers and moving both lists to one
 * layer; the first-person renderers are only moved, not hidden.
 */
#include "modes/character/roles/perspective_camera.h"

#include "core/scene/layers.h"
#include "engine/render/renderer.h"

namespace game {

void PerspectiveCamera::SetPerspective(game::Perspective value) {
    perspective = value;
    for (const Ref<Renderer>& renderer : thirdPersonRenderers) {
        if (renderer) renderer->object.SetActive(value == game::Perspective::ThirdPerson);
    }
    // Obstruct matches neither test: the third-person renderers are hidden, both lists go to the
    // player layer and the view isn't reset.
    SetFPSLayer(value == game::Perspective::FirstPerson);
    if (value == game::Perspective::ThirdPerson) ResetView();
}

void PerspectiveCamera::SetFPSLayer(bool isFPS) {
    const int layer = isFPS ? layers::kFps : layers::kPlayer;
    for (const auto* list : {&thirdPersonRenderers, &firstPersonRenderers}) {
        for (const Ref<Renderer>& renderer : *list) {
            if (renderer) renderer->object.SetLayer(layer);
        }
    }
}

void PerspectiveCamera::ResetView() {
    object.SetLocalRotation(kNoRotation);
}

} // namespace game
