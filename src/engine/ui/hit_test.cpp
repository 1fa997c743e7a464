/*
 * Finds which widget a point on the canvas lands on. A walk over the canvases gathers the widgets
 * that take hits, with their inherited state, and a query searches that list from the front. The
 * object found need not handle the pointer itself: a separate climb through its parents finds the
 * one that does.
 */
#include "engine/ui/hit_test.h"

#include "engine/ui/pointer.h"
#include "engine/ui/tree_walk.h"

namespace engine {
namespace {

class TargetCollector final : public UiVisitor {
public:
    bool Visit(Rect& rect, const UiContext& context) override {
        // Counted before anything is ruled out, so that another visitor counting the same walk
        // gets the same numbers.
        ++depth;
        if (!context.takesHits) return true;
        for (Widget* widget : rect.Widgets()) {
            if (widget && widget->IsEnabled() && widget->TakesHits())
                targets.push_back({widget, context, depth});
        }
        return true;
    }

    std::vector<HitTarget> targets;
    int depth = 0;
};

bool Covers(const Widget& widget, Vec2 point) {
    // Shrinking by a negative margin enlarges the area.
    const Bounds2 area = Insets(-widget.hitMargin).Shrink(widget.rect.LocalBounds());
    // The upright box also rules out what is scaled to nothing, and so has no space of its own.
    const Bounds2 box = widget.rect.ToCanvas(area);
    if (box.IsEmpty() || !box.Contains(point)) return false;

    // Solved in the plane, since a flat object's z scale may well be 0.
    const Mat4& world = widget.object.WorldMatrix();
    // Undoing the axes takes the point into the widget's own space. For a rectangle turned by 45
    // degrees, this rejects the corners of its upright box.
    const glm::mat2 axes(Vec2{world[0]}, Vec2{world[1]});
    return area.Contains(glm::inverse(axes) * (point - Vec2(world[3])));
}

} // namespace

HitTargets::HitTargets() {
    TargetCollector collector;
    WalkCanvases(collector);
    targets = std::move(collector.targets);
}

const HitTarget* HitTargets::At(Vec2 point) const {
    // The list runs back to front, so the first match from its end is the frontmost.
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        if (target->context.clip.Contains(point) && Covers(*target->widget, point)) return &*target;
    }
    return nullptr;
}

Object* HitTest(Vec2 point) {
    const HitTargets targets;
    const HitTarget* target = targets.At(point);
    return target ? &target->widget->object : nullptr;
}

Object* FindPointerReceiver(Object& hit) {
    for (const auto& component : hit.Components()) {
        // A disabled handler is passed over, and the search goes on to the parent.
        if (component->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(component.get())) return &hit;
    }
    return hit.Parent() ? FindPointerReceiver(*hit.Parent()) : nullptr;
}

} // namespace engine
