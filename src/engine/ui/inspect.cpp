/*
 * Lists the texts and buttons that can be seen, for code that needs to know the interface as a
 * player meets it. The hit targets are gathered first; a second walk then adds items and tests the
 * centre of each against those targets. Both walks count rectangles alike, so their depths can be
 * compared.
 */
#include "engine/ui/inspect.h"

#include <algorithm>

#include "engine/ui/canvas_space.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "engine/ui/tree_walk.h"

namespace engine {
namespace {

constexpr float kFaintestAlpha = 0.01f;

bool AcceptsPresses(const Object& receiver) {
    // One enabled handler that accepts presses is enough.
    return std::any_of(receiver.Components().begin(), receiver.Components().end(), [](const auto& component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        return handler && component->IsEnabled() && handler->AcceptsPresses();
    });
}

class Inspector final : public UiVisitor {
public:
    bool Visit(Rect& rect, const UiContext& context) override {
        ++depth;
        // Faded objects are still walked, so that depths agree with those of the hit targets.
        if (context.alpha < kFaintestAlpha) return true;
        // The object is its own receiver only if it has an active handler itself. It is added
        // before its labels, so that they find a button to caption.
        if (FindPointerReceiver(rect.object) == &rect.object) Add(rect, rect.LocalBounds(), context, nullptr);
        for (const Widget* widget : rect.Widgets()) {
            const auto* label = dynamic_cast<const Label*>(widget);
            if (!label || !label->IsEnabled() || label->Text().empty()) continue;
            if (label->Alpha() * context.alpha >= kFaintestAlpha)
                Add(rect, label->GetLayout().bounds, context, label);
        }
        return true;
    }

    std::vector<UiItem> items;

private:
    /// A button, unless there is a label.
    void Add(Rect& rect, const Bounds2& local, const UiContext& context, const Label* label) {
        const Bounds2 bounds = rect.ToCanvas(local);
        // Only decides whether the item is listed and counts as clipped. The centre and size
        // reported are those of the whole, so the centre of a half-hidden item may be out of
        // reach.
        const Bounds2 shown = bounds.Intersection(context.clip);
        if (shown.IsEmpty()) return;

        Object* receiver = FindPointerReceiver(rect.object);
        if (label && receiver) Caption(*receiver, label->Text());
        items.push_back({
            .object = rect.object,
            .path = rect.object.Path(),
            .text = label ? label->Text() : "",
            .center = CanvasToScreen(bounds.Center()),
            .size = bounds.Size() * CanvasScale(),
            .button = !label,
            .enabled = context.interactable && (!receiver || AcceptsPresses(*receiver)),
            .reachable = context.clip.Contains(bounds.Center()) && Reaches(bounds.Center(), receiver, label),
            .overflows = label && label->Overflows(),
            .clipped = glm::any(glm::greaterThan(bounds.Size() - shown.Size(), Vec2(1))),
            .inScrollView = context.inScrollView,
        });
    }

    void Caption(const Object& button, const std::string& text) {
        // The button may be absent, if it was too faint or wholly clipped. One that already has a
        // text keeps it, so the first label wins.
        const auto item = std::find_if(items.rbegin(), items.rend(), [&](const UiItem& other) {
            return other.button && other.object == &button;
        });
        if (item != items.rend() && item->text.empty()) item->text = text;
    }

    bool Reaches(Vec2 point, const Object* receiver, bool isText) const {
        const HitTarget* hit = targets.At(point);
        // Whatever is hit, such as an icon on the button, counts if its pointer events go to the
        // same receiver.
        if (hit && receiver && FindPointerReceiver(hit->widget->object) == receiver) return true;
        // A text need not take hits; it is enough that nothing in front does. At depth 7 it is
        // reachable over a target at depth 5, but not under one at depth 9.
        return isText && (!hit || hit->depth <= depth);
    }

    const HitTargets targets;
    int depth = 0;
};

} // namespace

std::vector<UiItem> InspectUi() {
    Inspector inspector;
    WalkCanvases(inspector);
    // Moved explicitly, since a member of a local object would otherwise be copied.
    return std::move(inspector.items);
}

} // namespace engine
