#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect.h"

namespace engine {

class DrawList;

/// Whether a setter raises the widget's change event.
enum class Notify { Yes, No };

/// What an interface object inherits from the objects above it.
struct UiContext {
    /// On the canvas.
    Bounds2 clip;
    float alpha = 1;
    bool interactable = true;
    bool takesHits = true;
    bool greyscale = false;
    bool inScrollView = false;
    /// Not inherited: the children stay near their own rectangles, so those far outside the clip are skipped.
    bool cullsChildren = false;
};

/// A component that works on its object's rectangle, which it adds if there is none.
class Widget : public Component {
public:
    /// Whether the pointer stops at this rectangle. Controls start with it on, everything else off.
    bool TakesHits() const { return takesHits; }
    void SetTakesHits(bool value) { takesHits = value; }

    /// Changes what this object and those below it inherit.
    virtual void Affect(UiContext&) const {}
    /// Adds shapes in the object's own space, behind its children.
    virtual void Draw(DrawList&) const {}

    Rect& rect;
    /// How far outside the rectangle the pointer still hits it, for small buttons.
    float hitMargin = 0;

protected:
    Widget();

private:
    bool takesHits = false;
};

/// Gives a widget class its rectangle's placement calls, returning the widget itself so that making,
/// placing and keeping it is one statement: `class Badge : public Placed<Badge>`, or
/// `class PlayButton : public Placed<PlayButton, Button>`.
template <class Self, class Base = Widget>
class Placed : public Base {
public:
    using Base::Base;

    Self& At(Vec2 position) { return Chain(this->rect.At(position)); }
    Self& At(float x, float y) { return At({x, y}); }
    Self& Sized(Vec2 size) { return Chain(this->rect.Sized(size)); }
    Self& Sized(float width, float height) { return Sized({width, height}); }
    Self& Wide(float width) { return Chain(this->rect.Wide(width)); }
    Self& Tall(float height) { return Chain(this->rect.Tall(height)); }
    Self& Pin(Anchor anchor, Vec2 offset = Vec2(0)) { return Chain(this->rect.Pin(anchor, offset)); }
    Self& PinCenter(Anchor to, Vec2 offset = Vec2(0)) { return Chain(this->rect.PinCenter(to, offset)); }
    Self& Stretch(Insets insets = {}) { return Chain(this->rect.Stretch(insets)); }
    Self& StretchX(float left = 0, float right = 0) { return Chain(this->rect.StretchX(left, right)); }
    Self& StretchY(float top = 0, float bottom = 0) { return Chain(this->rect.StretchY(top, bottom)); }
    Self& Scaled(float scale) { return Chain(this->object.SetLocalScale(scale)); }
    Self& Turned(float degrees) { return Chain(this->object.SetLocalAngle(degrees)); }

    /// For graphics only.
    Self& Colored(Color color) {
        this->SetColor(color);
        return Chain(*this);
    }
    /// Stops the pointer from reaching what is behind.
    Self& Blocking() {
        this->SetTakesHits(true);
        return Chain(*this);
    }
    /// Deactivates the object.
    Self& Hidden() {
        this->object.SetActive(false);
        return Chain(*this);
    }

private:
    Self& Chain(const Owner&) { return static_cast<Self&>(*this); }
};

/// A widget that draws something in a colour. Derive from it and override Draw for a shape of your own.
class Graphic : public Widget {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

private:
    Color color = kWhite;
};

} // namespace engine
