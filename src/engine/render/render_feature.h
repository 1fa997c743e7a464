#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// A look over the whole of a camera's picture, under the interface: its world tinted towards a colour and
/// darkened towards the screen's edges, as through an eye or a lens.
struct ScreenLook {
    /// Its alpha is how far the picture goes towards it.
    Color tint = kClear;
    /// At the very edge; its alpha is the strength.
    Color vignette = kClear;
    /// How far in from the edges the vignette fades out, as a share of the screen's shorter side.
    float vignetteWidth = 0.35f;

    /// Over `screen`, in the list's present units.
    void Record(DrawList& list, const Bounds2& screen) const;

    bool operator==(const ScreenLook&) const = default;
};

/// While it is enabled, every camera that draws its object's layer puts its look over that camera's world.
/// It lives and goes with its scene; switch it at run time by enabling it or by changing its look.
class RenderFeature : public Component {
public:
    explicit RenderFeature(const ScreenLook& look = {}) : look(look) {}

    ScreenLook look;

    /// The enabled ones, in the order they were enabled.
    static const std::vector<RenderFeature*>& All();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
