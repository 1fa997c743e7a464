/*
 * Draws one plot from its payment. Init measures where each renderer begins and how tall it is,
 * and UpdateVisuals turns the paid share into a single height that climbs through those spans.
 * Init must therefore run before any other update, and again if targetRenderers changes. Finish
 * plays the ending, while the per-frame step and the two point queries deal with the price label
 * on the canvas.
 */
#include "economy/city/building_plot.h"

#include "economy/city/plot_payment.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/world_anchor.h"
#include "screens/kit/kit.h"

namespace game {
void BuildingPlot::Init(const PlotPayment& payment) {
    // The heights of the renderers' world bounds, above the plot.
    const float ground = object.Position().y;
    height = 0;
    spans.clear();
    for (const Ref<engine::MeshRenderer>& renderer : targetRenderers) {
        Vec2 span{0};
        if (renderer && renderer->mesh) {
            const Mat4 toWorld = renderer->object.WorldMatrix();
            const float top = Vec3(toWorld * Vec4(renderer->mesh->Max(), 1)).y;
            const float bottom = Vec3(toWorld * Vec4(renderer->mesh->Min(), 1)).y;
            // x is where the renderer begins above the plot and y how tall it is: one reaching
            // from 2 to 5 metres gives {2, 3}. Taking the minimum and the absolute value keeps
            // this right when the transform turns the mesh upside down.
            span = {std::min(top, bottom) - ground, std::abs(top - bottom)};
            renderer->material.SetFloat(Material::kHeight, span.y);
        }
        // A missing renderer or mesh still gets a zero span, so that spans and targetRenderers
        // share their indices.
        spans.push_back(span);
        height = std::max(height, span.x + span.y);
    }
    UpdateVisuals(payment);
    // A plot that is already paid goes straight to its finished state, without the burst and
    // bounce of Finish.
    if (!payment.finished()) return;
    if (plot) plot->SetActive(false);
    if (pad) pad->SetEnabled(false);
}

void BuildingPlot::UpdateVisuals(const PlotPayment& payment) {
    const float progress = payment.Progress();
    const float risen = progress * height;
    for (size_t i = 0; i < targetRenderers.size(); ++i) {
        if (!targetRenderers[i] || spans[i].y <= 0) continue;
        // Half paid with a height of 8, the building has risen 4: a renderer with span {2, 4}
        // shows 0.5, and one that begins at 5 is clamped to 0.
        targetRenderers[i]->material.SetFloat(Material::kProgress,
                                              std::clamp((risen - spans[i].x) / spans[i].y, 0.0f, 1.0f));
    }
    if (building) building->SetActive(progress > 0);
    if (progressDisplay) {
        progressDisplay->SetValue(progress);
        progressDisplay->object.SetActive(payment.isBuilding || payment.paidFloat > 0 || payment.paid > 0);
    }
    // The tutorial's plot is paid from its own budget, so its price would count down gold nobody spends.
    if (priceDisplay)
        priceDisplay->SetText(payment.isTutorial ? std::string("FREE")
                                                 : std::to_string(payment.cost - payment.paid));
    if (label) label->object.SetActive(!payment.finished());
}

void BuildingPlot::Finish() {
    if (plot) plot->SetActive(false);
    if (pad) pad->SetEnabled(false);
    if (label) label->object.SetActive(false);
    if (burst) {
        burst->object.SetLocalPosition({0, height * 0.8f, 0});
        burst->Play();
    }
    if (!building) return;
    building->SetActive(true);
    // A tween still running on the building would change it along with the punch.
    KillTweens(*building);
    PunchScale(*building, Vec3(0.12f, 0.22f, 0.12f), kFinishSeconds, 6, 0.6f);
}

void BuildingPlot::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!label || !labelContent || !camera) return;
    const Vec2 middle = WorldToCanvas(*camera, object.Position() + label->offset);
    const Vec2 half = kLabelSize / 2.0f;
    const Bounds2 view = ViewBounds();
    // Two opposite corners are enough for an upright box. Only the content is switched, since
    // UpdateVisuals and Finish decide whether the label's own object is active.
    labelContent->SetActive(view.Contains(middle - half) && view.Contains(middle + half));
}

bool BuildingPlot::LabelHolds(Vec2 canvasPoint) const {
    if (!label || !label->object.IsActive() || !label->IsShown() || !labelContent ||
        !labelContent->IsActive())
        return false;
    const Rect* rect = Rect::Find(*labelContent);
    return rect && rect->CanvasBounds().Contains(canvasPoint);
}

Vec2 BuildingPlot::PressPoint(const engine::Camera& camera) const {
    const Vec3 middle = object.Position() + (label ? label->offset : Vec3(0));
    return CanvasToScreen(WorldToCanvas(camera, middle));
}

} // namespace game
