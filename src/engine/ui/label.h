#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/paint.h"
#include "engine/text/text_layout.h"
#include "engine/ui/widget.h"

namespace engine {

/// A text in a rectangle. Its natural size is the text's; given only a width, a wrapping label grows as
/// tall as it needs. It is laid out again only when the text, the style or the rectangle changes.
class Label : public Placed<Label, Graphic> {
public:
    explicit Label(std::string text = {}, float fontSize = 48, Color color = kWhite);

    const std::string& Text() const { return text; }
    Label& SetText(std::string value);

    const TextStyle& Style() const { return style; }
    Label& SetStyle(const TextStyle& value);
    float FontSize() const { return style.size; }
    Label& SetFontSize(float size);
    Label& SetWeight(FontWeight weight);
    /// Where in the rectangle the text stands.
    Label& SetAlignment(Anchor alignment);
    Label& SetWrap(bool wrap = true);
    /// Lets the text shrink as far as this font size to fit its rectangle; 0 forbids it.
    Label& SetShrinkToFit(float minSize);
    /// Obeys the tags that TextStyle lists. Leave it off for whatever a player typed.
    Label& SetRich(bool rich = true);
    /// The outline and the shadow fade with the graphic's alpha.
    Label& SetOutline(Color color, float width);
    Label& SetShadow(Color color, Vec2 offset);

    /// What the text takes unshrunk; wrapped at the rectangle's width if it wraps and has one.
    Vec2 PreferredSize() const;
    /// The text is larger than the rectangle even after shrinking.
    bool Overflows() const { return GetLayout().overflows; }
    /// The id of the link at a point on the canvas.
    std::optional<std::string> LinkAt(Vec2 canvasPoint) const;
    /// In the object's own space.
    const TextLayout& GetLayout() const;

    void Draw(DrawList& list) const override;

private:
    template <class T>
    Label& Restyle(T TextStyle::*member, T value);
    void TakeNaturalSize();

    std::string text;
    TextStyle style;
    TextPaint paint;
    mutable std::shared_ptr<const TextLayout> layout;
    mutable Bounds2 laidOutIn;
};

} // namespace engine
