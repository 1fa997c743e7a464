/*
 * Slides a content rectangle along one axis of a view, and reports the value when it changes.
 * While held, the content is placed by OnDrag and OnLateUpdate measures its speed; otherwise
 * OnLateUpdate calls Drift, which works off wheel distance first, and else coasts and returns from
 * past an end. Offset is read back from the content's position, so content moved directly is
 * picked up too. The limits depend on the content's size, so SetValue, SetOffset and ValueShowing
 * apply layouts before using them.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout.h"

namespace engine {
namespace {

// Rates are per second, as in exp(-rate * t); speeds are design pixels a second.
constexpr float kFriction = 2.2f;
constexpr float kFrictionPastEnd = 28;
constexpr float kApproachRate = 14;
constexpr float kVelocitySmoothing = 25;
constexpr float kMaxSpeed = 7000;
constexpr float kRestSpeed = 15;
/// A press on content that moves faster than this only stops it.
constexpr float kCatchSpeed = 400;
constexpr float kWheelStep = 180;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// The further content is pulled past an end the less it follows, and never by the view's whole length.
float Resist(float pull, float viewLength) {
    // A pull of 200 in a view of 600 is halved to 100 and then eased to 100 * 600 / 700, about 86.
    const float eased = pull * 0.5f;
    return eased * viewLength / std::max(std::abs(eased) + viewLength, 1.0f);
}

/// Marks the content's children as a list, of which only the part near the view is walked.
class ListContent final : public Widget {
public:
    void Affect(UiContext& context) const override { context.cullsChildren = true; }
};

} // namespace

ScrollView::ScrollView(ScrollAxis scrollAxis)
    : content(AddChild<ListContent>(this, "content").rect),
      axis(static_cast<int>(scrollAxis)),
      reportedValue(ValueAt(0)) {
    SetTakesHits(true);
    if (scrollAxis == ScrollAxis::Vertical) {
        content.Pin(Anchor::Top).StretchX();
    } else {
        content.Pin(Anchor::Left).StretchY();
    }
}

float ScrollView::Value() const {
    return ValueAt(Offset());
}

void ScrollView::SetValue(float value, Notify notify) {
    ApplyLayouts(object);
    SetOffset((axis == 0 ? value : 1 - value) * MaxOffset(), notify);
}

float ScrollView::Offset() const {
    const Vec3 position = content.object.LocalPosition();
    // Measured between the left edges or the top edges, so the pivots of view and content do not
    // matter.
    return axis == 0 ? rect.LocalBounds().min.x - (position.x + content.LocalBounds().min.x)
                     : position.y + content.LocalBounds().max.y - rect.LocalBounds().max.y;
}

float ScrollView::MaxOffset() const {
    return std::max(content.Size()[axis] - ViewLength(), 0.0f);
}

void ScrollView::SetOffset(float offset, Notify notify) {
    ApplyLayouts(object);
    StopMoving();
    // Moving lastOffset along keeps a jump made during a drag from being measured as speed.
    pulledOffset = lastOffset = ClampOffset(offset);
    MoveTo(lastOffset);
    ReportChange(notify);
}

float ScrollView::ValueShowing(const Rect& item) {
    ApplyLayouts(object);
    // By local positions, which hold even while an opening screen is scaled to nothing.
    float center = item.LocalBounds().Center()[axis];
    for (const Object* at = &item.object; at && at != &object; at = at->Parent())
        center += at->LocalPosition()[axis];
    // The distance from the item's centre to the view's is how far the content has to move; Along
    // turns that into a change of offset.
    return ValueAt(ClampOffset(Offset() + Along(rect.LocalBounds().Center()[axis] - center)));
}

void ScrollView::StopMoving() {
    velocity = 0;
    wheelDistance = 0;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // A frame without time would divide by zero below.
    if (seconds <= 0) return;
    if (dragging) {
        const float measured = std::clamp((Offset() - lastOffset) / seconds, -kMaxSpeed, kMaxSpeed);
        // Blends by elapsed time, so the smoothing does not depend on the frame rate: at 60 frames
        // a second about 66% of the old velocity stays.
        velocity = Lerp(measured, velocity, Decay(kVelocitySmoothing, seconds));
    } else {
        Drift(seconds);
    }
    lastOffset = Offset();
    ReportChange(Notify::Yes);
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMoving();
}

void ScrollView::Affect(UiContext& context) const {
    context.clip = context.clip.Intersection(rect.CanvasBounds());
    context.inScrollView = true;
}

bool ScrollView::CatchPress() {
    const bool wasFlying = std::abs(velocity) > kCatchSpeed;
    StopMoving();
    return wasFlying;
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    // A vertical list refuses a mostly sideways drag, which can then go to a pager further up. An
    // exact diagonal is accepted.
    return std::abs(direction[axis]) >= std::abs(direction[1 - axis]);
}

void ScrollView::OnDragBegin(const PointerEvent&) {
    dragging = true;
    pulledOffset = lastOffset = Offset();
    onGrabbed.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float scale = object.WorldScale()[axis];
    if (!dragging || scale == 0) return;
    // Adds up the raw pull, not the resisted one, so dragging back retraces the same path.
    pulledOffset += Along(event.delta[axis] / scale);
    const float within = ClampOffset(pulledOffset);
    MoveTo(elastic ? within + Resist(pulledOffset - within, ViewLength()) : within);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    // The velocity is left as last measured, and Drift coasts on from it.
    dragging = false;
}

bool ScrollView::OnWheel(float notches) {
    if (MaxOffset() <= 0) return false;
    velocity = 0;
    // Clamping the target keeps turns from piling up past an end: at offset 100, one notch of 180
    // towards the start leaves -100 to go.
    wheelDistance = ClampOffset(Offset() + wheelDistance - notches * kWheelStep) - Offset();
    onGrabbed.Raise();
    return true;
}

void ScrollView::Drift(float seconds) {
    if (wheelDistance != 0) {
        const float target = Offset() + wheelDistance;
        // Approach has moved the content by now, so the distance left is measured afresh.
        wheelDistance = Approach(target, seconds) ? 0 : target - Offset();
        return;
    }

    if (velocity != 0) MoveTo(Offset() + velocity * seconds);
    const float within = ClampOffset(Offset());
    const bool isPastEnd = std::abs(Offset() - within) > 0.01f;
    // The much higher friction past an end kills the coasting quickly, so that the pull back below
    // wins.
    velocity *= Decay(isPastEnd ? kFrictionPastEnd : kFriction, seconds);
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
    if (!isPastEnd) return;
    if (elastic) {
        Approach(within, seconds);
    } else {
        velocity = 0;
        MoveTo(within);
    }
}

bool ScrollView::Approach(float target, float seconds) {
    // Takes the same share of the distance per unit of time: at 60 frames a second about 79%
    // remains after each frame, until less than half a pixel is left.
    const float remaining = (Offset() - target) * Decay(kApproachRate, seconds);
    const bool arrived = std::abs(remaining) < 0.5f;
    MoveTo(arrived ? target : target + remaining);
    return arrived;
}

void ScrollView::MoveTo(float offset) {
    // Rounding must not keep resting content, and so the screen, alive.
    if (std::abs(offset - Offset()) < 0.005f) return;
    Vec3 position = content.object.LocalPosition();
    position[axis] += Along(offset - Offset());
    content.object.SetLocalPosition(position);
}

float ScrollView::ClampOffset(float offset) const {
    return std::clamp(offset, 0.0f, MaxOffset());
}

float ScrollView::ValueAt(float offset) const {
    // Content that fits the view counts as being at its start: 0 when horizontal, 1 when vertical.
    const float fraction = MaxOffset() > 0 ? offset / MaxOffset() : 0;
    return axis == 0 ? fraction : 1 - fraction;
}

void ScrollView::ReportChange(Notify notify) {
    const float value = Value();
    // The value is recorded even when nobody is to be told, or the next late update would announce
    // the silent change.
    if (std::exchange(reportedValue, value) != value && notify == Notify::Yes) onChanged.Raise(value);
}

} // namespace engine
