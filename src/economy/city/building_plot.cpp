#include "economy/city/building_plot.h"

#include "economy/city/plot_payment.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/world_anchor.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

/// A building that has not begun is not shown at all, rather than as a sliver.
constexpr float kLeastShown = 0.02f;

} // namespace

void BuildingPlot::Init(const PlotPayment& payment) {
    height = 0;
    for (const Ref<engine::MeshRenderer>& renderer : targetRenderers) {
        if (!renderer || !renderer->mesh) continue;
        // The height of its world bounds: the top corner of the mesh against the bottom one.
        const Mat4 toWorld = renderer->object.WorldMatrix();
        const float top = Vec3(toWorld * Vec4(renderer->mesh->Max(), 1)).y;
        const float bottom = Vec3(toWorld * Vec4(renderer->mesh->Min(), 1)).y;
        height = std::max(height, std::abs(top - bottom));
    }
    for (const Ref<engine::MeshRenderer>& renderer : targetRenderers) {
        if (renderer) renderer->material.SetFloat("_Height", height);
    }
    UpdateVisuals(payment);
    if (payment.finished() && plot) plot->SetActive(false);
}

void BuildingPlot::UpdateVisuals(const PlotPayment& payment) {
    const float progress = payment.Progress();
    for (const Ref<engine::MeshRenderer>& renderer : targetRenderers) {
        if (renderer) renderer->material.SetFloat("_Progress", progress);
    }
    // Until the renderer clips by "_Progress", the building grows out of the ground instead.
    if (building) {
        building->SetActive(progress >= kLeastShown);
        if (!payment.finished()) building->SetLocalScale(Vec3(1, std::max(progress, kLeastShown), 1));
    }
    if (progressDisplay) progressDisplay->SetValue(progress);
    if (priceDisplay) priceDisplay->SetText(std::to_string(payment.cost - payment.paid));
    if (label) label->object.SetActive(!payment.finished());
}

void BuildingPlot::Finish() {
    if (plot) plot->SetActive(false);
    if (label) label->object.SetActive(false);
    if (!building) return;
    building->SetActive(true);
    building->SetLocalScale(Vec3(1));
    KillTweens(*building);
    PunchScale(*building, Vec3(0.12f, 0.22f, 0.12f), kFinishSeconds, 6, 0.6f);
}

void BuildingPlot::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!label || !labelContent || !camera) return;
    const Vec2 middle = WorldToCanvas(*camera, object.Position() + label->offset);
    const Vec2 half = kLabelSize / 2.0f;
    const Bounds2 view = ViewBounds();
    labelContent->SetActive(view.Contains(middle - half) && view.Contains(middle + half));
}

} // namespace game
