/*
 * All three kinds of text come from AddCaption, which sets the smallest size they shrink to;
 * headings add an outline and shadow, body text a lighter weight and wrapping.
 */
#include "screens/kit/text.h"

namespace game {

Label& AddHeading(ParentObject parent, std::string name, std::string text, float size, Color outline) {
    Label& label = AddCaption(parent, std::move(name), std::move(text), size, kWhite);
    SetHeadingOutline(label, outline);
    return label;
}

Label& AddCaption(ParentObject parent, std::string name, std::string text, float size, Color color) {
    return AddChild<Label>(parent, std::move(name), std::move(text), size, color)
        .SetShrinkToFit(size * 0.55f);
}

Label& AddBody(ParentObject parent, std::string name, std::string text, float size, Color color) {
    return AddCaption(parent, std::move(name), std::move(text), size, color)
        .SetWeight(FontWeight::Medium)
        .SetWrap();
}

Color OutlineOn(Color background) {
    // Alpha is forced to 1, so a translucent background still gets a solid outline.
    return Lerp(background.WithAlpha(1), palette::kInk, 0.6f);
}

void SetHeadingOutline(Label& heading, Color outline) {
    // Read once, so call this again after changing the font size.
    const float size = heading.FontSize();
    heading.SetOutline(outline, size * 0.095f).SetShadow(outline, {0, -size * 0.055f});
}

} // namespace game
