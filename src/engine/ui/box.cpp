/*
 * Holds the look of a rounded rectangle, set through calls that chain, and adds it to the draw
 * list as one shape.
 */
#include "engine/ui/box.h"

#include "engine/render/draw_list.h"

namespace engine {

Box::Box(Color color, float radius) : radius(radius) {
    SetColor(color);
}

Box& Box::SetRadius(float value) {
    radius = value;
    return *this;
}

Box& Box::SetGradient(Color top, Color bottom) {
    gradient = {top, bottom};
    // White leaves the gradient as given when Draw multiplies the two; a colour set afterwards
    // tints both ends.
    return Colored(kWhite);
}

Box& Box::SetSoftness(float width) {
    softness = width;
    return *this;
}

Box& Box::SetStroke(float width) {
    stroke = width;
    return *this;
}

Box& Box::SetFill(FillFrom from, float amount) {
    fill.from = from;
    SetFillAmount(amount);
    return *this;
}

void Box::Draw(DrawList& list) const {
    if (Alpha() <= 0) return;
    const Tint tint(gradient.top * GetColor(), gradient.bottom * GetColor());
    list.AddRoundedRect(
        rect.LocalBounds(),
        {.tint = tint, .radius = radius, .softness = softness, .stroke = stroke, .fill = fill});
}

} // namespace engine
