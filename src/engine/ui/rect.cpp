/*
 * Works out an interface rectangle's size and place from its anchors, pivot, extra size and
 * parent. Changes to those inputs go on to Refresh, which shifts the object along with its anchor
 * point and passes a change of size down to the children. The object's local position is the
 * stored place; the anchored position is that minus anchorPoint.
 */
#include "engine/ui/rect.h"

#include <typeinfo>

#include "engine/ui/canvas_space.h"

namespace engine {

Vec2 AnchorFraction(Anchor anchor) {
    // Relies on the enum running row by row from the top left: Right is 5, so column 2 and row 1
    // give (1, 0.5).
    const int index = static_cast<int>(anchor);
    const int column = index % 3;
    const int rowFromTop = index / 3;
    return {column * 0.5f, 1 - rowFromTop * 0.5f};
}

Rect::Rect() {
    Refresh();
}

Rect* Rect::Find(const Object& object) {
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        if (typeid(component) == typeid(Rect)) return static_cast<Rect*>(&component);
    }
    return nullptr;
}

Rect& Rect::At(Vec2 position) {
    object.SetLocalPosition(Vec3(anchorPoint + position, object.LocalPosition().z));
    return *this;
}

Rect& Rect::Sized(Vec2 newSize) {
    SetLength(0, newSize.x);
    SetLength(1, newSize.y);
    Refresh();
    return *this;
}

Rect& Rect::Wide(float width) {
    SetLength(0, width);
    Refresh();
    return *this;
}

Rect& Rect::Tall(float height) {
    SetLength(1, height);
    Refresh();
    return *this;
}

Rect& Rect::Pin(Anchor anchor, Vec2 offset) {
    return PinCenter(anchor, offset).SetPivot(AnchorFraction(anchor));
}

Rect& Rect::PinCenter(Anchor anchor, Vec2 offset) {
    // Once both anchors meet in a point the parent adds nothing, so extraSize must carry the whole
    // present size.
    extraSize = size;
    return SetAnchors(AnchorFraction(anchor), AnchorFraction(anchor)).SetPivot(Vec2(0.5f)).At(offset);
}

Rect& Rect::Stretch(Insets insets) {
    return StretchX(insets.left, insets.right).StretchY(insets.top, insets.bottom);
}

Rect& Rect::StretchX(float left, float right) {
    StretchAxis(0, left, right);
    return *this;
}

Rect& Rect::StretchY(float top, float bottom) {
    StretchAxis(1, bottom, top);
    return *this;
}

Rect& Rect::SetAnchors(Vec2 min, Vec2 max) {
    for (int axis : {0, 1}) {
        // An axis that now stretches drops its natural length, or that would be added to the space
        // between the anchors.
        if (TakesNaturalSize(axis) && min[axis] != max[axis]) extraSize[axis] = 0;
    }
    anchorMin = min;
    anchorMax = max;
    Refresh();
    return *this;
}

Rect& Rect::SetPivot(Vec2 fraction) {
    if (std::exchange(pivot, fraction) == fraction) return *this;
    Refresh();
    // The size stays the same but LocalBounds moves with the pivot, so Refresh alone would not
    // reach the children.
    RefreshChildren();
    return *this;
}

Bounds2 Rect::ToCanvas(const Bounds2& local) const {
    const Mat4& matrix = object.WorldMatrix();
    const Vec2 x(matrix[0]);
    const Vec2 y(matrix[1]);
    const Vec2 center = Vec2(matrix[3]) + x * local.Center().x + y * local.Center().y;
    const Vec2 half = (glm::abs(x) * local.Size().x + glm::abs(y) * local.Size().y) * 0.5f;
    return {center - half, center + half};
}

void Rect::SetNaturalSize(Vec2 natural) {
    for (int axis : {0, 1}) {
        if (TakesNaturalSize(axis)) extraSize[axis] = natural[axis];
    }
    Refresh();
}

void Rect::AnchorToView() {
    anchorsToView = true;
    Refresh();
}

void Rect::OnParentChanged(bool keptWorldPlace) {
    const Vec3 position = object.LocalPosition();
    Refresh();
    // Refresh may have shifted the object to follow its new anchor point; this puts it back.
    if (keptWorldPlace) object.SetLocalPosition(position);
}

Bounds2 Rect::ParentBounds() const {
    if (const Rect* parent = object.Parent() ? Find(*object.Parent()) : nullptr) return parent->LocalBounds();
    return anchorsToView ? ViewBounds() : Bounds2{};
}

void Rect::SetLength(int axis, float length) {
    isSized[axis] = true;
    // In a parent 1000 wide with anchors at 0 and 1, a length of 900 is stored as -100.
    extraSize[axis] = length - ParentBounds().Size()[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void Rect::StretchAxis(int axis, float low, float high) {
    anchorMin[axis] = 0;
    anchorMax[axis] = 1;
    extraSize[axis] = -(low + high);
    Refresh();
    Vec2 position = AnchoredPosition();
    // With insets of 40 and 20 a centred pivot lies at 10, midway between 40 and -20.
    position[axis] = Lerp(low, -high, pivot[axis]);
    At(position);
}

void Rect::Refresh() {
    const Bounds2 parent = ParentBounds();
    const Vec2 newAnchorPoint = parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
    if (newAnchorPoint != anchorPoint) {
        // Must be read before anchorPoint changes, since it is measured from it.
        const Vec2 position = AnchoredPosition();
        anchorPoint = newAnchorPoint;
        At(position);
    }

    const Vec2 newSize = glm::max(parent.Size() * (anchorMax - anchorMin) + extraSize, Vec2(0));
    // An unchanged size ends the walk down the tree here.
    if (std::exchange(size, newSize) == newSize) return;
    RefreshChildren();
    onResized.Raise();
}

void Rect::RefreshChildren() {
    const std::vector<Object*>& children = object.Children();
    for (size_t i = 0; i < children.size(); ++i) { // By index: a listener may add children.
        if (Rect* child = Find(*children[i])) child->Refresh();
    }
}

} // namespace engine
