/*
 * Projects a world point through a camera and moves the interface object there on the canvas.
 * Enabled anchors sit in a shared list that one layout system goes through each frame. Place
 * records whether there is anything to show, and Affect passes that on to the tree walk.
 */
#include "engine/ui/world_anchor.h"

#include <algorithm>
#include <cmath>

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

/// The share of `way` from `from` at which the segment enters `box`; 1 or more when it misses.
float EntryAlong(Vec2 from, Vec2 way, const Bounds2& box) {
    // The two bound the stretch that is inside the box on both axes. From (0, 0) along (100, 0), a
    // box with x from 60 to 90 and y from -10 to 10 gives 0.6; a start inside the box gives 0.
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(way[axis]) < 1e-6f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return 1;
            continue;
        }
        float near = (box.min[axis] - from[axis]) / way[axis];
        float far = (box.max[axis] - from[axis]) / way[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave ? enter : 1;
}

} // namespace

void WorldAnchor::Place() {
    const Camera* seer = camera ? camera.Get() : Camera::Main();
    const bool canSee = target && target->IsActiveInTree() && seer && seer->IsActiveAndEnabled();
    const Vec3 screen = canSee ? seer->WorldToScreen(target->Position() + offset) : Vec3(0);
    const bool ahead = canSee && screen.z > seer->nearClip;
    // A point level with the camera can project to infinity, which leaves no direction to hold on
    // the edge.
    shown = ahead || (canSee && keepInside >= 0 && std::isfinite(screen.x) && std::isfinite(screen.y));
    if (!shown) return;

    Vec2 point = ScreenToCanvas(Vec2(screen));
    if (keepInside >= 0) {
        const Bounds2 view = ViewBounds();
        // Behind the camera, the projection comes out mirrored through the window's middle.
        Vec2 away = ahead ? point - view.Center() : view.Center() - point;
        const Vec2 room = glm::max(view.Size() / 2.0f - Vec2(keepInside), Vec2(0));
        const float over =
            std::max(std::abs(away.x) / std::max(room.x, 1e-3f), std::abs(away.y) / std::max(room.y, 1e-3f));
        // In a 1000 by 2000 view with keepInside 50, room is (450, 950), so away (900, 190) gives
        // over 2 and becomes (450, 95). Behind the camera an over below 1 is divided out too,
        // which pushes the point outwards to the edge.
        if (!ahead || over > 1) away /= std::max(over, 1e-6f);
        // Only a point held on the edge stops short of the pieces there; one in the window shows where it is.
        if (!ahead || over > 1) {
            float share = 1;
            for (const Bounds2& piece : keepClearOf) {
                const Bounds2 grown{piece.min - Vec2(keepInside), piece.max + Vec2(keepInside)};
                share = std::min(share, EntryAlong(view.Center(), away, grown));
            }
            away *= share;
        }
        point = view.Center() + away;
    }
    const Vec3 position(point, object.Position().z);
    if (object.Position() != position) object.SetPosition(position);
    if (scaleDistance > 0) {
        // With scaleDistance 10, a depth of 20 gives 0.5, and a depth of 2 gives 5, cut to 4 by
        // the default maxScale.
        const float scale = seer->orthographic ? 1 : std::clamp(scaleDistance / screen.z, minScale, maxScale);
        if (object.LocalScale() != Vec3(scale)) object.SetLocalScale(scale);
    }
}

void WorldAnchor::OnEnable() {
    // The static's initialiser runs once, so all anchors share one system.
    [[maybe_unused]] static const bool added = (AddSystem(Phase::Layout, PlaceAll), true);
    Anchors().emplace_back(*this);
}

void WorldAnchor::OnDisable() {
    std::erase_if(Anchors(),
                  [this](const Ref<WorldAnchor>& anchor) { return anchor.Get() == this || !anchor; });
}

void WorldAnchor::Affect(UiContext& context) const {
    // The object itself stays active, so PlaceAll still reaches it and can show it again.
    if (shown) return;
    context.alpha = 0;
    context.takesHits = false;
}

} // namespace engine
