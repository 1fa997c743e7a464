/*
 * Builds the widget tweens from one template, which pairs a getter with a setter and names the
 * widget's object as the tween's target. The public functions choose the pair; scrolling also
 * listens for the player's grab.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// Get and Set may be member functions or lambdas, as std::invoke calls both. The part is captured
// by reference, so the tween must not outlive it; SetTarget ties the tween to the part's object.
template <class Part, class Value, class Get, class Set>
Tween Change(Part& part, Get get, Set set, Value to, float seconds) {
    return TweenProperty(
               part, std::function<Value()>([&part, get] { return std::invoke(get, part); }), to, seconds,
               std::function<void(Value)>([&part, set](Value value) { std::invoke(set, part, value); }))
        .SetTarget(part.object);
}

Tween ChangeAnchoredAxis(Rect& rect, int axis, float to, float seconds) {
    // Reads the position anew at each step and replaces one coordinate, so X and Y tweens can run
    // side by side: at (10, 20), the value 50 on axis 0 gives (50, 20).
    const auto set = [axis](Rect& target, float value) {
        Vec2 position = target.AnchoredPosition();
        position[axis] = value;
        target.At(position);
    };
    return Change(
        rect, [axis](const Rect& target) { return target.AnchoredPosition()[axis]; }, set, to, seconds);
}

} // namespace

Tween TweenAnchored(Rect& rect, Vec2 to, float seconds) {
    return Change(rect, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, to, seconds);
}

Tween TweenAnchoredX(Rect& rect, float to, float seconds) {
    return ChangeAnchoredAxis(rect, 0, to, seconds);
}

Tween TweenAnchoredY(Rect& rect, float to, float seconds) {
    return ChangeAnchoredAxis(rect, 1, to, seconds);
}

Tween TweenSize(Rect& rect, Vec2 to, float seconds) {
    return Change(rect, &Rect::Size, &Rect::SetSize, to, seconds);
}

Tween TweenFade(Group& group, float to, float seconds) {
    return Change(group, &Group::Alpha, &Group::SetAlpha, to, seconds);
}

Tween TweenFade(Graphic& graphic, float to, float seconds) {
    return Change(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
    return Change(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween TweenFill(FilledGraphic& graphic, float to, float seconds) {
    return Change(graphic, &FilledGraphic::FillAmount, &FilledGraphic::SetFillAmount, to, seconds);
}

Tween TweenScroll(ScrollView& view, float to, float seconds) {
    const auto set = [](ScrollView& target, float value) { target.SetValue(value); };
    const Tween tween = Change(view, &ScrollView::Value, set, to, seconds);
    // In the content's name, which nobody else listens in, so that each tween replaces the last one's
    // listener.
    view.onGrabbed.Remove(view.content);
    // The listener holds the handle by value, since the local one ends with this call.
    view.onGrabbed.Add(view.content, [tween] { tween.Kill(); });
    return tween;
}

} // namespace engine
