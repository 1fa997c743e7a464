/*
 * Marks the cameras that come before this one in Camera::All() as covered, and remembers them so
 * that OnDisable can clear the flag on those alone.
 */
#include "modes/character/arena/cover_cameras_behind.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace game {

void CoverCamerasBehind::Cover() {
    const Camera* self = object.Get<Camera>();
    if (!self || std::min(self->background.top.a, self->background.bottom.a) < 1) return;
    for (Camera* behind : Camera::All()) {
        if (behind == self) break;
        behind->isCovered = true;
        // Cover runs again each frame, so a camera already listed is not added twice.
        if (std::ranges::find(covered, behind, &Ref<Camera>::Get) == covered.end())
            covered.emplace_back(behind);
    }
}

void CoverCamerasBehind::OnDisable() {
    for (const Ref<Camera>& camera : covered) {
        if (camera) camera->isCovered = false;
    }
    covered.clear();
}

} // namespace game
