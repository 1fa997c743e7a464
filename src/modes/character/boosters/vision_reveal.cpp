#include "modes/character/boosters/vision_reveal.h"

#include "core/events/event_broker.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/world_anchor.h"
#include "modes/character/character/character.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

/// Metres above the feet, before a figure's growth, of the points that the camera is asked to see: the
/// chest and the head. A figure is hidden when neither is in view.
constexpr float kLookHeights[] = {1.0f, 1.6f};
/// How the silhouette is painted: the figure's colour, lightened, and a little see-through so that what
/// stands in front of it still reads; a figure in view only glows, so that its own look still shows.
constexpr float kLighten = 0.3f;
constexpr float kOpacity = 0.8f;
constexpr float kGlowOpacity = 0.35f;
/// Metres over the feet, before a figure's growth, of the mark over its head.
constexpr float kMarkHeight = 2.3f;
/// Design pixels across the mark's white ring, at the scale 1.
constexpr float kMarkSize = 76;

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

void VisionReveal::OnEnable() {
    Renderer::OnEnable();
    if (marks) marks->SetActive(true);
}

void VisionReveal::OnDisable() {
    Renderer::OnDisable();
    if (marks) marks->SetActive(false);
}

void VisionReveal::MarkOn(Object& canvas) {
    marks = &AddChild(canvas, "VisionMarks").Stretch().object;
    // Shown only from the vision's start (OnEnable) to its end.
    marks->SetActive(false);
}

void VisionReveal::Watch(Character& figure, Color color) {
    Watched& entry = watched.emplace_back(Watched{&figure, color, {}});
    if (!marks) return;
    // A disc in the figure's colour with a person on it, in step with the world's scale like the health bar.
    WorldAnchor& anchor = AddChild<WorldAnchor>(*marks, figure.object.name + "Mark");
    anchor.target = &figure.object;
    anchor.camera = camera;
    anchor.offset = {0, kMarkHeight, 0};
    anchor.scaleDistance = 10;
    anchor.minScale = 0.6f;
    anchor.maxScale = 1.3f;
    // A figure out of the window, to a side or behind the camera, is marked on the window's edge the way it
    // stands, so that the vision shows where every one is; in from the edge by half the ring at its largest.
    anchor.keepInside = kMarkSize / 2 * anchor.maxScale;
    AddChild<Box>(anchor, "ring", kWhite, Box::kRound).Sized(kMarkSize, kMarkSize);
    AddChild<Box>(anchor, "disc", color, Box::kRound).Sized(62, 62);
    AddChild<Image>(anchor, "person", "glyphs/person").Sized(40, 40);
    entry.mark = &anchor;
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

std::vector<Bounds2> VisionReveal::HudPieces() const {
    const Bounds2 view = ViewBounds();
    std::vector<Bounds2> pieces{{{view.min.x, view.max.y - kTopBarHeight}, view.max}};
    for (const Ref<Widget>& piece : clearOf) {
        const Widget* widget = piece.Get();
        if (widget && widget->object.IsActiveInTree())
            pieces.push_back(widget->rect.ToCanvas(widget->rect.LocalBounds()));
    }
    return pieces;
}

void VisionReveal::OnLateUpdate() {
    revealed.clear();
    marked.clear();
    parts.clear();
    std::vector<Ref<MeshRenderer>> found;
    const std::vector<Bounds2> pieces = marks ? HudPieces() : std::vector<Bounds2>();
    for (const Watched& entry : watched) {
        Character* figure = entry.figure.Get();
        const bool standing = figure && !figure->IsPlayer() && figure->IsAlive();
        if (WorldAnchor* mark = entry.mark.Get()) {
            if (mark->object.IsActive() != standing) mark->object.SetActive(standing);
            if (standing) mark->offset.y = kMarkHeight * figure->ScaleRatio();
            mark->keepClearOf = pieces;
        }
        if (!standing) continue;
        marked.emplace_back(figure);
        const bool hidden = IsHidden(*figure);
        if (hidden) revealed.emplace_back(figure);
        Object* body = figure->aliveCharacter.Get();
        if (!body) continue;
        found.clear();
        CollectRenderers(*body, found);
        const Color color = entry.color.Lighter(kLighten).WithAlpha(hidden ? kOpacity : kGlowOpacity);
        for (const Ref<MeshRenderer>& renderer : found) parts.push_back({renderer, color});
    }
}

namespace {

std::vector<Character*> Standing(const std::vector<Ref<Character>>& held) {
    std::vector<Character*> figures;
    for (const Ref<Character>& figure : held)
        if (figure) figures.push_back(figure.Get());
    return figures;
}

} // namespace

std::vector<Character*> VisionReveal::Revealed() const {
    return Standing(revealed);
}

std::vector<Character*> VisionReveal::Marked() const {
    return Standing(marked);
}

void VisionReveal::Record(DrawList& list, const CameraView& view) const {
    for (const Part& part : parts) {
        const MeshRenderer* renderer = part.renderer.Get();
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        const MeshPaint paint{.color = part.color, .lit = false, .gloss = 0, .additive = true};
        list.AddMesh(
            {renderer->mesh, view.worldToView * renderer->object.WorldMatrix(), view.projection, paint});
    }
}

} // namespace game
