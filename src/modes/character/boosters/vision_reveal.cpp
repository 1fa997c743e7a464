#include "modes/character/boosters/vision_reveal.h"

#include "core/events/event_broker.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "modes/character/character/character.h"

namespace game {
namespace {

/// Metres above the feet, before a figure's growth, of the points that the camera is asked to see: the
/// chest and the head. A figure is hidden when neither is in view.
constexpr float kLookHeights[] = {1.0f, 1.6f};
/// How the silhouette is painted: the figure's colour, lightened, and a little see-through so that what
/// stands in front of it still reads.
constexpr float kLighten = 0.3f;
constexpr float kOpacity = 0.8f;

void CollectRenderers(Object& object, std::vector<Ref<MeshRenderer>>& into) {
    if (!object.IsActive()) return;
    if (MeshRenderer* renderer = object.Get<MeshRenderer>(); renderer && renderer->mesh)
        into.emplace_back(renderer);
    for (Object* child : object.Children()) CollectRenderers(*child, into);
}

} // namespace

VisionReveal::VisionReveal(Camera& camera, LayerMask blockers) : camera(&camera), blockers(blockers) {
    overWorld = true;
}

void VisionReveal::OnCreate() {
    // Off, and so not drawn at all, until the vision is on.
    SetEnabled(false);
    if (EventBroker* broker = EventBroker::Instance()) {
        broker->OnShowEnemy.Add(this, [this] { SetEnabled(true); });
        broker->OnHideEnemy.Add(this, [this] { SetEnabled(false); });
    }
}

void VisionReveal::Watch(Character& figure, Color color) {
    watched.push_back({&figure, color});
}

bool VisionReveal::IsHidden(const Character& figure) const {
    const Vec3 feet = figure.object.Position();
    for (const Bounds2& roof : roofs)
        if (roof.Contains({feet.x, feet.z})) return true;
    if (!camera) return false;
    const Vec3 eye = camera->object.Position();
    for (const float height : kLookHeights) {
        const Vec3 point = feet + Vec3(0, height * figure.ScaleRatio(), 0);
        const Vec3 way = point - eye;
        const float distance = glm::length(way);
        if (distance < 1e-3f) return false;
        if (!Physics3D::Raycast({eye, way / distance}, distance, blockers, QueryTriggers::Ignore))
            return false;
    }
    return true;
}

void VisionReveal::OnLateUpdate() {
    revealed.clear();
    parts.clear();
    std::vector<Ref<MeshRenderer>> found;
    for (const Watched& entry : watched) {
        Character* figure = entry.figure.Get();
        if (!figure || figure->IsPlayer() || !figure->IsAlive() || !IsHidden(*figure)) continue;
        revealed.emplace_back(figure);
        Object* body = figure->aliveCharacter.Get();
        if (!body) continue;
        found.clear();
        CollectRenderers(*body, found);
        for (const Ref<MeshRenderer>& renderer : found) parts.push_back({renderer, entry.color});
    }
}

std::vector<Character*> VisionReveal::Revealed() const {
    std::vector<Character*> figures;
    for (const Ref<Character>& figure : revealed)
        if (figure) figures.push_back(figure.Get());
    return figures;
}

void VisionReveal::Record(DrawList& list, const CameraView& view) const {
    for (const Part& part : parts) {
        const MeshRenderer* renderer = part.renderer.Get();
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        const MeshPaint paint{.color = part.color.Lighter(kLighten).WithAlpha(kOpacity),
                              .lit = false,
                              .gloss = 0,
                              .additive = true};
        list.AddMesh(
            {renderer->mesh, view.worldToView * renderer->object.WorldMatrix(), view.projection, paint});
    }
}

} // namespace game
