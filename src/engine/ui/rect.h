#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {

class Widget;

/// The nine points of a rectangle that things are pinned or aligned to.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 AnchorFraction(Anchor anchor);

/// Distances inwards from the four sides; negative ones reach outside.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Bounds2 Shrink(const Bounds2& b) const { return {b.min + Vec2(left, bottom), b.max - Vec2(right, top)}; }
};

/// The rectangle of an interface object, in design pixels, y up.
///
/// The object's own position is the rectangle's pivot, so moving, scaling or turning the object moves,
/// scales or turns the rectangle, and an interface object's world position is a point on the canvas.
/// Anchors, as fractions of the parent's rectangle, say how it follows when the parent changes size.
/// A new rectangle is centred on its parent. Until it is given a width or a height, it takes the
/// natural one of what it shows: a picture's, a text's, a layout's content.
class Rect final : public Component {
public:
    Rect();
    /// The object's rectangle, or null. Quicker than Object::Get.
    static Rect* Find(const Object& object);

    // Placement, for chaining.

    /// The pivot's offset from the anchors.
    Rect& At(Vec2 position);
    Rect& At(float x, float y) { return At({x, y}); }
    Rect& Sized(Vec2 newSize);
    Rect& Sized(float width, float height) { return Sized({width, height}); }
    Rect& Wide(float width);
    Rect& Tall(float height);
    /// Puts this point of the rectangle at `offset` from the same point of the parent.
    Rect& Pin(Anchor anchor, Vec2 offset = Vec2(0));
    /// As Pin, but it is the centre that is put there, and about which the rectangle scales and turns.
    Rect& PinCenter(Anchor anchor, Vec2 offset = Vec2(0));
    /// Follows all four sides of the parent.
    Rect& Stretch(Insets insets = {});
    /// Follows two sides and leaves the other axis as it is: `.Pin(Anchor::Top).StretchX().Tall(200)`.
    Rect& StretchX(float left = 0, float right = 0);
    Rect& StretchY(float top = 0, float bottom = 0);
    /// Both of these keep the anchored position, and so move the rectangle.
    Rect& SetAnchors(Vec2 min, Vec2 max);
    Rect& SetPivot(Vec2 fraction);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return Vec2(object.LocalPosition()) - anchorPoint; }
    void SetAnchoredPosition(Vec2 position) { At(position); }
    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize) { Sized(newSize); }
    float Width() const { return size.x; }
    float Height() const { return size.y; }

    /// In the object's own space.
    Bounds2 LocalBounds() const { return {-pivot * size, (1.0f - pivot) * size}; }
    /// The upright box around it on the canvas.
    Bounds2 CanvasBounds() const { return ToCanvas(LocalBounds()); }
    Bounds2 ToCanvas(const Bounds2& local) const;
    /// The world position of its middle, wherever the pivot is: where a coin should fly to.
    Vec3 Center() const { return object.ToWorld(Vec3(LocalBounds().Center(), 0)); }

    /// Whether the axis (0 is x, 1 is y) has neither been given a length nor been stretched.
    bool TakesNaturalSize(int axis) const { return !isSized[axis] && anchorMin[axis] == anchorMax[axis]; }
    /// For widgets: counts only on the axes that take it.
    void SetNaturalSize(Vec2 natural);
    /// For canvases: without a parent rectangle, anchor to the whole view.
    void AnchorToView();

    /// The widgets on this object. Entries may be empty.
    const std::vector<Ref<Widget>>& Widgets() const { return widgets; }

    Event<> onResized;

private:
    friend class Widget;

    void OnParentChanged(bool keptWorldPlace) override;
    Bounds2 ParentBounds() const;
    void SetLength(int axis, float length);
    void StretchAxis(int axis, float low, float high);
    /// Works out the size and the object's position again, then those of the children.
    void Refresh();
    void RefreshChildren();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// By how much it is larger than the space between the anchors.
    Vec2 extraSize{0};
    bool isSized[2] = {false, false};
    bool anchorsToView = false;

    Vec2 size{0};
    /// What the anchored position is measured from, in the parent's space.
    Vec2 anchorPoint{0};
    std::vector<Ref<Widget>> widgets;
};

/// As a parameter it takes an object or any of its components, by reference, pointer or Ref.
struct ParentObject {
    ParentObject(Object& parent) : object(parent) {}
    ParentObject(Object* parent) : object(*parent) {}
    ParentObject(const Component& parent) : object(parent.object) {}
    ParentObject(const Component* parent) : object(parent->object) {}
    template <class T>
    ParentObject(const Ref<T>& parent) : ParentObject(*parent) {}

    Object& object;
};

/// Makes an interface object with a rectangle and a T, in front of its siblings.
///
///     Rect& bar = AddChild(this, "bar").Pin(Anchor::Top).StretchX().Tall(160);
///     icon = AddChild<Image>(bar, "icon", "icons/gold").Pin(Anchor::Left, {40, 0}).Sized(96, 96);
template <class T = Rect, class... Args>
T& AddChild(ParentObject parent, std::string name, Args&&... args) {
    Object& child = parent.object.CreateChild(std::move(name));
    if constexpr (!std::same_as<T, Rect>) child.Add<Rect>();
    return child.Add<T>(std::forward<Args>(args)...);
}

} // namespace engine
