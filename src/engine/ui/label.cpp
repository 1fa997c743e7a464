/*
 * Keeps a text, its style and a cached layout, and reports the size it needs to its rectangle.
 * Changes to the text or style drop the layout and measure again; a changed rectangle is noticed
 * when the layout is next asked for. Colours, outline and shadow are applied only on drawing and
 * leave the layout alone.
 */
#include "engine/ui/label.h"

#include "engine/render/draw_list.h"

namespace engine {

Label::Label(std::string text, float fontSize, Color color) : text(std::move(text)), style{.size = fontSize} {
    SetColor(color);
    TakeNaturalSize();
    // A wrapping text's height depends on its width, so it must be measured again; without
    // wrapping the size stays the same.
    rect.onResized.Add(this, [this] {
        if (style.wrap) TakeNaturalSize();
    });
}

Label& Label::SetText(std::string value) {
    if (text == value) return *this;
    text = std::move(value);
    layout.reset();
    TakeNaturalSize();
    return *this;
}

Label& Label::SetStyle(const TextStyle& value) {
    if (style == value) return *this;
    style = value;
    layout.reset();
    TakeNaturalSize();
    return *this;
}

template <class T>
Label& Label::Restyle(T TextStyle::*member, T value) {
    // Changing a copy and passing it to SetStyle means that setting an equal value costs no new
    // layout.
    TextStyle changed = style;
    changed.*member = value;
    return SetStyle(changed);
}

Label& Label::SetFontSize(float size) {
    return Restyle(&TextStyle::size, size);
}

Label& Label::SetWeight(FontWeight weight) {
    return Restyle(&TextStyle::weight, weight);
}

Label& Label::SetAlignment(Anchor alignment) {
    // Anchors run in reading order, as the two alignments do.
    const int index = static_cast<int>(alignment);
    // Index 5, for example, is the third column (5 % 3 = 2) of the second row (5 / 3 = 1).
    Restyle(&TextStyle::horizontal, static_cast<HorizontalAlign>(index % 3));
    return Restyle(&TextStyle::vertical, static_cast<VerticalAlign>(index / 3));
}

Label& Label::SetWrap(bool wrap) {
    return Restyle(&TextStyle::wrap, wrap);
}

Label& Label::SetShrinkToFit(float minSize) {
    return Restyle(&TextStyle::minSize, minSize);
}

Label& Label::SetRich(bool rich) {
    return Restyle(&TextStyle::rich, rich);
}

Label& Label::SetOutline(Color color, float width) {
    paint.outlineColor = color;
    paint.outlineWidth = width;
    return *this;
}

Label& Label::SetShadow(Color color, Vec2 offset) {
    paint.shadowColor = color;
    paint.shadowOffset = offset;
    return *this;
}

Vec2 Label::PreferredSize() const {
    // Rounded up, so that a rectangle of this size neither wraps nor shrinks the text.
    return glm::ceil(rect.TakesNaturalSize(0) ? MeasureText(text, style)
                                              : MeasureText(text, style, rect.Width()));
}

std::optional<std::string> Label::LinkAt(Vec2 canvasPoint) const {
    // The canvas is the world space of interface objects, so the point needs no conversion before
    // ToLocal.
    return GetLayout().LinkAt(object.ToLocal(Vec3(canvasPoint, 0)));
}

const TextLayout& Label::GetLayout() const {
    if (!layout || laidOutIn != rect.LocalBounds()) {
        laidOutIn = rect.LocalBounds();
        // A new layout replaces the old one rather than altering it, so whoever still shares the
        // old one is not disturbed.
        layout = std::make_shared<const TextLayout>(LayOutText(text, style, laidOutIn));
    }
    return *layout;
}

void Label::Draw(DrawList& list) const {
    if (text.empty() || Alpha() <= 0) return;
    // Called to bring `layout` up to date, which is handed over below.
    GetLayout();
    // Fading a copy keeps `paint` as it was set; otherwise the outline and shadow would grow
    // fainter with each draw.
    TextPaint faded = paint;
    faded.color = GetColor();
    faded.outlineColor.a *= Alpha();
    faded.shadowColor.a *= Alpha();
    list.AddText(layout, faded);
}

void Label::TakeNaturalSize() {
    if (rect.TakesNaturalSize(0) || rect.TakesNaturalSize(1)) rect.SetNaturalSize(PreferredSize());
}

} // namespace engine
