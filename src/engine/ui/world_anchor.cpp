#include "engine/ui/world_anchor.h"

#include <algorithm>

#include "engine/scene/frame.h"
#include "engine/ui/canvas_space.h"

namespace engine {
namespace {

std::vector<Ref<WorldAnchor>>& Anchors() {
    static std::vector<Ref<WorldAnchor>> anchors;
    return anchors;
}

void PlaceAll() {
    for (WorldAnchor* anchor : std::vector(Anchors())) {
        if (anchor) anchor->Place();
    }
}

} // namespace

void WorldAnchor::Place() {
    const Camera* seer = camera ? camera.Get() : Camera::Main();
    const bool canSee = target && target->IsActiveInTree() && seer && seer->IsActiveAndEnabled();
    const Vec3 screen = canSee ? seer->WorldToScreen(target->Position() + offset) : Vec3(0);
    shown = canSee && screen.z > seer->nearClip;
    if (!shown) return;

    const Vec3 position(ScreenToCanvas(Vec2(screen)), object.Position().z);
    if (object.Position() != position) object.SetPosition(position);
    if (scaleDistance > 0) {
        const float scale = seer->orthographic ? 1 : std::clamp(scaleDistance / screen.z, minScale, maxScale);
        if (object.LocalScale() != Vec3(scale)) object.SetLocalScale(scale);
    }
}

void WorldAnchor::OnEnable() {
    [[maybe_unused]] static const bool added = (AddSystem(Phase::Layout, PlaceAll), true);
    Anchors().emplace_back(*this);
}

void WorldAnchor::OnDisable() {
    std::erase_if(Anchors(),
                  [this](const Ref<WorldAnchor>& anchor) { return anchor.Get() == this || !anchor; });
}

void WorldAnchor::Affect(UiContext& context) const {
    if (shown) return;
    context.alpha = 0;
    context.takesHits = false;
}

} // namespace engine
