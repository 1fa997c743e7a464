/*
 * Shows a visitor the rectangles of all active canvases, back to front. A walk first refits the
 * canvases if the view changed, then gathers those drawn in their own right as layers, sorts them
 * and descends through each one's objects, handing the context down by value. Registering the
 * first canvas hooks input, layout and two draw passes into the frame.
 */
#include "engine/ui/tree_walk.h"

#include <algorithm>

#include "engine/render/display.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_input.h"

namespace engine {
namespace {

/// How far, in design pixels, a list item's badges and bubbles may reach outside its rectangle.
constexpr float kCullMargin = 400;

/// In the order made.
std::vector<Ref<Canvas>> canvases;
Bounds2 fittedView;

void FitCanvasesToView() {
    // The new bounds are stored first, so a nested call returns at once. The loop runs over a
    // copy, which a canvas registered meanwhile cannot disturb.
    if (std::exchange(fittedView, ViewBounds()) == ViewBounds()) return;
    for (Canvas* canvas : std::vector(canvases)) {
        if (canvas) canvas->rect.AnchorToView();
    }
    detail::UpdateLayouts();
}

void ApplyWidgets(const Rect& rect, UiContext& context) {
    for (const Widget* widget : rect.Widgets()) {
        if (widget && widget->IsEnabled()) widget->Affect(context);
    }
}

/// A canvas that is drawn by its sort order, with what it inherits from above.
struct Layer {
    Canvas* canvas;
    UiContext context;
};

class Walk {
public:
    explicit Walk(UiVisitor& visitor) : visitor(visitor) {
        // Needs no null check, as WalkCanvases drops dead references just before.
        for (Canvas* canvas : canvases) {
            if (canvas->object.IsActiveInTree()) active.push_back(canvas);
        }
    }

    void Run(int lowestOrder, int highestOrder) {
        std::vector<Layer> layers;
        for (Canvas* canvas : active) {
            if (canvas->SortOrder() < lowestOrder || canvas->SortOrder() > highestOrder) continue;
            if (const std::optional<Layer> layer = AsLayer(*canvas)) layers.push_back(*layer);
        }
        // Stable, so canvases of equal order stay in the order made.
        std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
            return a.canvas->SortOrder() < b.canvas->SortOrder();
        });
        for (const Layer& layer : layers) Descend(layer.canvas->object, layer.context);
    }

private:
    const Canvas* CanvasOn(const Object& object) const {
        for (const Canvas* canvas : active) {
            if (&canvas->object == &object) return canvas;
        }
        return nullptr;
    }

    std::optional<Layer> AsLayer(Canvas& canvas) const {
        if (!canvas.IsEnabled()) return std::nullopt;
        UiContext context;
        for (const Object* above = canvas.object.Parent(); above; above = above->Parent()) {
            const Canvas* outer = CanvasOn(*above);
            // A canvas without its own order is reached by descending from the outer one, and a
            // disabled outer canvas hides all inside it.
            if (outer && (!outer->IsEnabled() || !canvas.HasSortOrder())) return std::nullopt;
            if (const Rect* rect = Rect::Find(*above)) ApplyWidgets(*rect, context);
        }
        // The clip starts afresh, so a canvas with its own order can reach beyond a clipping
        // ancestor, while alpha and the rest stay inherited.
        context.clip = fittedView;
        context.cullsChildren = false;
        return Layer{&canvas, context};
    }

    static bool IsFarOutside(const Rect& rect, const Bounds2& clip) {
        // An empty rectangle is kept, as its children may lie elsewhere. With the clip's left edge
        // at 0, a right edge at -300 grows to 100 and stays; one at -500 grows to -100 and is
        // skipped.
        return !rect.LocalBounds().IsEmpty() &&
               Insets(-kCullMargin).Shrink(rect.CanvasBounds()).Intersection(clip).IsEmpty();
    }

    void Descend(const Object& object, UiContext context) {
        // Taken out before the widgets apply, so the flag a parent sets holds for its direct
        // children alone.
        const bool mayCull = std::exchange(context.cullsChildren, false);
        if (Rect* rect = Rect::Find(object)) {
            if (mayCull && IsFarOutside(*rect, context.clip)) return;
            ApplyWidgets(*rect, context);
            if (!visitor.Visit(*rect, context)) return;
        }
        for (const Object* child : object.Children()) {
            if (!child->IsActive()) continue;
            const Canvas* inner = CanvasOn(*child);
            // A canvas with its own order is a separate layer and would otherwise be shown twice.
            if (!inner || (inner->IsEnabled() && !inner->HasSortOrder())) Descend(*child, context);
        }
    }

    UiVisitor& visitor;
    std::vector<Canvas*> active;
};

} // namespace

void WalkCanvases(UiVisitor& visitor, int lowestOrder, int highestOrder) {
    FitCanvasesToView();
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    Walk(visitor).Run(lowestOrder, highestOrder);
}

void RegisterCanvas(Canvas& canvas) {
    FitCanvasesToView();
    canvases.emplace_back(canvas);

    static bool isInFrame = false;
    if (std::exchange(isInFrame, true)) return;
    AddSystem(Phase::Input, FitCanvasesToView);
    AddSystem(Phase::Input, detail::DispatchUiInput);
    AddSystem(Phase::Layout, detail::UpdateLayouts);
    AddDrawPass(-1, [](DrawList& list) { RecordCanvases(list, INT_MIN, -1); });
    AddDrawPass(1, [](DrawList& list) { RecordCanvases(list, 0, INT_MAX); });
}

} // namespace engine
