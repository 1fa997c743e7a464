#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

enum class ScrollAxis { Horizontal, Vertical };

/// A window onto longer content, moved by dragging or the wheel, on unscaled time. It coasts when let
/// go and springs back from beyond its ends.
///
///     auto& list = AddChild<ScrollView>(panel, "list").Stretch(40);
///     list.content.object.Add<ColumnLayout>(20);
///     AddChild<Row>(list.content, "row");
class ScrollView : public Placed<ScrollView>, public DragHandler {
public:
    explicit ScrollView(ScrollAxis axis = ScrollAxis::Vertical);

    /// As a scroll bar has it: 1 at the top and 0 at the bottom; 0 at the left and 1 at the right.
    /// It is outside that range while the content is pulled past an end.
    float Value() const;
    /// Stops any coasting. The content's layouts are brought up to date first.
    void SetValue(float value, Notify notify = Notify::Yes);
    /// Design pixels scrolled from the top or the left.
    float Offset() const;
    float MaxOffset() const;
    /// Clamped to the ends; otherwise as SetValue.
    void SetOffset(float offset, Notify notify = Notify::Yes);
    /// The value at which something inside the content is as near the middle of the view as it can be.
    float ValueShowing(const Rect& item);

    bool IsDragging() const { return dragging; }
    void StopMoving();

    /// As wide (or tall) as the view. Give it a length, or a layout; it may also be moved directly.
    Rect& content;
    /// With the new value, whatever moved the content.
    Event<float> onChanged;
    /// The player has taken hold of the content or turned the wheel.
    Event<> onGrabbed;
    /// Off: the content stops dead at its ends.
    bool elastic = true;

    void OnLateUpdate() override;
    void OnDisable() override;
    void Affect(UiContext& context) const override;

    bool CatchPress() override;
    bool AcceptsDrag(Vec2 direction) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

protected:
    /// Moves the content for one frame in which it is not held.
    virtual void Drift(float seconds);
    /// One frame's step of an ease towards an offset; true once there.
    bool Approach(float target, float seconds);
    void MoveTo(float offset);
    float ViewLength() const { return rect.Size()[axis]; }

    /// Of the offset, in design pixels a second.
    float velocity = 0;

private:
    /// A local distance along the axis as a change of offset, and the other way round.
    float Along(float distance) const { return axis == 0 ? -distance : distance; }
    float ClampOffset(float offset) const;
    float ValueAt(float offset) const;
    void ReportChange(Notify notify);

    /// 0 is x, 1 is y.
    int axis;
    bool dragging = false;
    /// How far the drag would have the content be, were there no ends.
    float pulledOffset = 0;
    float lastOffset = 0;
    /// Of the wheel's turns, what is still to be scrolled.
    float wheelDistance = 0;
    float reportedValue;
};

} // namespace engine
