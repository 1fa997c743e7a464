#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "screens/kit/widgets_fwd.h"

namespace engine {
class Camera;
class Collider3D;
class MeshRenderer;
class ParticleEmitter;
class WorldAnchor;
} // namespace engine

namespace game {

class PlotPayment;

/// One building of a map scene, on the object that carries its collider: the construction site while it is
/// unfinished, the building rising as it is paid, and over it a price label with a fill bar that faces the
/// camera. Its gold is the map's PlotPayment of the same index.
class BuildingPlot : public Component {
public:
    /// Seconds of the finish tween.
    static constexpr float kFinishSeconds = 0.6f;
    /// Of the price label, in design pixels.
    static constexpr Vec2 kLabelSize{160, 84};

    explicit BuildingPlot(int index) : index(index) {}

    /// In the map's list, which is the save's order.
    const int index;
    /// The construction site, shown while unfinished.
    Ref<Object> plot;
    /// The finished building; it rises from the ground as the plot is paid.
    Ref<Object> building;
    /// The building's renderers, which are given "_Progress" and "_Height". Each shows the share of it that
    /// the building has risen past, so that the building grows from the ground up as one.
    std::vector<Ref<engine::MeshRenderer>> targetRenderers;
    Ref<engine::WorldAnchor> label;
    /// What the label shows, apart from the anchor that places it.
    Ref<Object> labelContent;
    Ref<ProgressBar> progressDisplay;
    Ref<Label> priceDisplay;
    /// The box a press's ray finds, as large as the site: a building taller than its site would hide the
    /// sites behind it on screen. Off once the plot is finished, which takes no more presses.
    Ref<engine::Collider3D> pad;
    /// Thrown up from the building's top when it is finished.
    Ref<engine::ParticleEmitter> burst;

    /// After `paid` has been read: the building's height is taken, and the site hidden when it is paid.
    void Init(const PlotPayment& payment);
    /// Every change of the payment. The fill bar shows once gold has gone in, or while it is going in.
    void UpdateVisuals(const PlotPayment& payment);
    /// The site goes, the building bounces once and paper bursts from its top.
    void Finish();

    /// A label that would stand partly outside the view is left out, rather than shown cut off.
    void OnLateUpdate() override;

    /// Whether the price label is shown over this canvas point: a press there is meant for this plot,
    /// whatever stands behind the label.
    bool LabelHolds(Vec2 canvasPoint) const;
    /// Where a finger holds the plot, in window pixels: the middle of its price label.
    Vec2 PressPoint(const engine::Camera& camera) const;

private:
    /// Metres above the plot: the whole building's height, and where each renderer begins and how tall it is.
    float height = 1;
    std::vector<Vec2> spans;
};

} // namespace game
