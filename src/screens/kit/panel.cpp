/*
 * Builds a popup's board and the pieces that go on it. Panel composes a slab, a Ribbon and four
 * screws, and fits the ribbon to its own width; the free functions add wells, a dimmer and lists
 * to any parent.
 */
#include "screens/kit/panel.h"

#include "engine/ui/layout.h"
#include "screens/kit/text.h"

namespace game {

Ribbon::Ribbon(std::string text, Color color)
    : slab(AddChild<Slab>(this, "slab", color, 46, 16).Stretch()),
      title(AddHeading(this, "txtTitle", std::move(text), 66).Stretch({36, 8})) {
    Sized(660, 136);
    // The heading starts with the default ink outline; this replaces it with one that suits the
    // ribbon.
    SetTone(color);
}

Ribbon& Ribbon::SetTone(Color color) {
    slab.SetColor(color);
    SetHeadingOutline(title, OutlineOn(color));
    return *this;
}

// The title is copied into the ribbon, not moved, because the body still tests whether it is
// empty.
Panel::Panel(std::string title, Color ribbonColor)
    : slab(AddChild<Slab>(this, "slab", palette::kPanel, 64, 20).SetGlossy(false).Stretch().Blocking()),
      ribbon(AddChild<Ribbon>(this, "ribbon", title, ribbonColor).PinCenter(Anchor::Top, {0, 6})) {
    // The ribbon leaves room for the close button.
    rect.onResized.Add(this, [this] { ribbon.Wide(std::min(rect.Width() - 230, 700.0f)); });
    // Must follow the handler above, which sets the ribbon's width: 900 - 230 = 670 here, and at
    // most 700.
    Sized(900, 1000);
    ribbon.object.SetActive(!title.empty());
    // With a title the upper screws sit lower, clear of the ribbon.
    const float top = title.empty() ? -56 : -120;
    const std::pair<Anchor, Vec2> corners[] = {{Anchor::TopLeft, {54, top}},
                                               {Anchor::TopRight, {-54, top}},
                                               {Anchor::BottomLeft, {54, 56}},
                                               {Anchor::BottomRight, {-54, 56}}};
    for (const auto& [anchor, offset] : corners) {
        AddChild<Image>(slab, "screw", "icons/screw").PinCenter(anchor, offset).Sized(46, 46);
    }
}

SlabButton& Panel::AddCloseButton(std::string name) {
    return AddGlyphButton(this, std::move(name), "glyphs/close", palette::kWarning)
        .PinCenter(Anchor::TopRight, {-34, -14});
}

Box& AddWell(ParentObject parent, std::string name, Color color) {
    return AddChild<Box>(parent, std::move(name), color, 36);
}

Box& AddDimmer(ParentObject parent, std::string name) {
    // It reaches past its parent, so that it also lies behind the banner.
    return AddChild<Box>(parent, std::move(name), palette::kInk.WithAlpha(0.82f)).Stretch(-200).Blocking();
}

ScrollView& AddList(ParentObject parent, std::string name, float spacing, Insets padding) {
    ScrollView& list = AddChild<ScrollView>(parent, std::move(name));
    // The layout sits on the content, so rows must be added there and not to the list itself.
    list.content.object.Add<ColumnLayout>(spacing, Anchor::Top, padding);
    return list;
}

} // namespace game
