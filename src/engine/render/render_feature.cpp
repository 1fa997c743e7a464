#include "engine/render/render_feature.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<RenderFeature*>& EnabledFeatures() {
    static std::vector<RenderFeature*> features;
    return features;
}

} // namespace

void ScreenLook::Record(DrawList& list, const Bounds2& screen) const {
    list.AddRoundedRect(screen, {.tint = tint});
    if (vignette.a <= 0) return;
    // A band whose inner edge fades over the whole of its width, and whose outer edge lies off the screen.
    const Vec2 size = screen.Size();
    const float width = vignetteWidth * std::min(size.x, size.y);
    list.AddRoundedRect({screen.min - width / 2, screen.max + width / 2},
                        {.tint = vignette, .radius = width / 2, .softness = width, .stroke = width});
}

const std::vector<RenderFeature*>& RenderFeature::All() {
    return EnabledFeatures();
}

void RenderFeature::OnEnable() {
    EnabledFeatures().push_back(this);
}

void RenderFeature::OnDisable() {
    std::erase(EnabledFeatures(), this);
}

} // namespace engine
