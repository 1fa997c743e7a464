/*
 * Walks the canvases in a range of sort orders and draws the widgets of each rectangle it is shown
 * into a draw list. Each widget draws in its object's own space, while clips are kept in canvas
 * space and changed only when the inherited one differs. The visitor's destructor takes its clip,
 * alpha and greyscale off the list again.
 */
#include "engine/ui/canvas.h"

#include "engine/render/draw_list.h"
#include "engine/ui/tree_walk.h"

namespace engine {
namespace {

/// Draws each widget with its object's transform and what it inherits.
class Recorder final : public UiVisitor {
public:
    explicit Recorder(DrawList& list) : list(list) {}

    ~Recorder() {
        if (clip) list.PopClip();
        list.SetAlpha(1);
        list.SetGreyscale(false);
    }

    bool Visit(Rect& rect, const UiContext& context) override {
        if (context.alpha <= 0) return false;
        if (rect.Widgets().empty()) return true;
        SetClip(context.clip);
        const Mat4& world = rect.object.WorldMatrix();
        const Affine2 toScreen{Vec2(world[0]) * scale, Vec2(world[1]) * scale,
                               origin + Vec2(world[3]) * scale};
        for (const Widget* widget : rect.Widgets()) {
            if (!widget || !widget->IsEnabled()) continue;
            // Set anew for each widget, since a Draw may leave them changed: a grey image turns
            // greyscale on and does not turn it off.
            list.SetTransform(toScreen);
            list.SetAlpha(context.alpha);
            list.SetGreyscale(context.greyscale);
            widget->Draw(list);
        }
        return true;
    }

private:
    void SetClip(const Bounds2& wanted) {
        if (clip == wanted) return;
        if (clip) list.PopClip();
        clip = wanted;
        // The clip is in canvas space, so the last widget's transform must not apply to it. An
        // inside-out intersection, say from 10 to 4, becomes an empty one from 10 to 10.
        list.SetTransform(Affine2{{scale.x, 0}, {0, scale.y}, origin});
        list.PushClip({wanted.min, glm::max(wanted.min, wanted.max)});
    }

    DrawList& list;
    const Vec2 scale = Vec2(1, -1) * CanvasScale();
    const Vec2 origin = CanvasToScreen(Vec2(0));
    std::optional<Bounds2> clip;
};

} // namespace

Canvas::Canvas(std::optional<int> sortOrder) : sortOrder(sortOrder) {
    rect.AnchorToView();
    rect.Stretch();
    RegisterCanvas(*this);
}

void RecordCanvases(DrawList& list, int lowestOrder, int highestOrder) {
    Recorder recorder(list);
    WalkCanvases(recorder, lowestOrder, highestOrder);
}

} // namespace engine
