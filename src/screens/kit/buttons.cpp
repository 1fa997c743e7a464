/*
 * Builds the kit's buttons from child widgets and keeps their looks in step with size, content and
 * state. In SlabButton a new size, caption or icon goes through Arrange, which places the parts
 * and ends in Recolor; a new tone or interactability needs Recolor alone. A press touches neither
 * and only shifts the slab and the face. TextButton and PictureButton show a press by scaling a
 * child instead.
 */
#include "screens/kit/buttons.h"

#include "engine/ui/layout.h"
#include "screens/kit/text.h"

namespace game {

SlabButton::SlabButton(std::string text, Color color, Sprite sprite)
    : slab(AddChild<Slab>(this, "slab", color).Stretch()),
      face(AddChild(this, "face").Stretch()),
      icon(AddChild<Image>(face, "icon", sprite)),
      caption(AddHeading(face, "caption", std::move(text))),
      tone(color) {
    rect.onResized.Add(this, &SlabButton::Arrange);
    onPress.Add(this, [this] { Sink(true); });
    onRelease.Add(this, [this] { Sink(false); });
    onInteractableChanged.Add(this, &SlabButton::Recolor);
    // Comes after onResized is subscribed, so that Arrange can answer this first size.
    Sized(520, 140);
}

SlabButton& SlabButton::SetCaption(std::string text) {
    // Setting the same text again costs no new layout.
    if (text == caption.Text()) return *this;
    caption.SetText(std::move(text));
    Arrange();
    return *this;
}

SlabButton& SlabButton::SetIcon(Sprite sprite) {
    icon.SetSprite(sprite);
    Arrange();
    return *this;
}

SlabButton& SlabButton::SetTone(Color color) {
    tone = color;
    Recolor();
    return *this;
}

void SlabButton::Arrange() {
    const Vec2 size = rect.Size();
    const float shortSide = std::min(size.x, size.y);
    const bool hasIcon = static_cast<bool>(icon.GetSprite());
    const bool hasText = !caption.Text().empty();
    slab.SetRadius(std::min(shortSide * 0.3f, 52.0f));
    icon.object.SetActive(hasIcon);
    caption.object.SetActive(hasText);

    // A short side of 140 gives 61.6, which may shrink to 30.8; the cap of 88 is reached at 200.
    const float fontSize = std::min(shortSide * 0.44f, 88.0f);
    caption.SetFontSize(fontSize).SetShrinkToFit(fontSize * 0.5f);
    const float iconSize = hasIcon ? shortSide * (hasText ? 0.6f : 0.66f) : 0;
    const float gap = hasIcon && hasText ? shortSide * 0.13f : 0;
    // What margins, icon and gap leave for the text: at 520 by 140 with both shown, 520 - 50.4 -
    // 84 - 18.2 = 367.4.
    const float room = std::max(size.x - shortSide * 0.36f - iconSize - gap, 0.0f);
    const float textWidth = hasText ? std::min(caption.PreferredSize().x + 2, room) : 0;
    // Icon, gap and text are centred as one group: a text 200 wide makes it 302.2 wide, starting
    // at -151.1.
    const float left = -(iconSize + gap + textWidth) / 2;
    icon.Sized(iconSize, iconSize).At(left + iconSize / 2, -2);
    caption.Sized(textWidth, size.y).At(left + iconSize + gap + textWidth / 2, 0);
    Recolor();
}

void SlabButton::Recolor() {
    // The tone itself is kept, so the button gets its colour back when it is interactable again.
    const Color color = IsInteractable() ? tone : palette::kDisabled;
    slab.SetColor(color);
    icon.SetGreyscale(!IsInteractable());
    SetHeadingOutline(caption, OutlineOn(color));
}

void SlabButton::Sink(bool down) {
    const float depth = down ? slab.Lip() * 0.75f : 0;
    slab.SetSunk(depth);
    face.At(0, -depth);
}

SlabButton& AddGlyphButton(ParentObject parent, std::string name, Sprite glyph, Color color) {
    SlabButton& button = AddChild<SlabButton>(parent, std::move(name), "", color, glyph).Sized(104, 100);
    button.hitMargin = 14;
    return button;
}

SlabButton& AddVideoButton(ParentObject parent, std::string name, std::string caption) {
    return AddChild<SlabButton>(parent, std::move(name), std::move(caption), palette::kVideo, "glyphs/video");
}

Label& AddPricedCaption(SlabButton& button, std::string action, std::string priceName) {
    // Read once: a later SetTone recolours only the button's own caption, not the outlines of
    // these two labels.
    const Color outline = OutlineOn(button.slab.GetColor());
    auto& row = AddChild<RowLayout>(button.face, "pricedCaption", 30);
    AddHeading(row, "txtAction", std::move(action), 58, outline);
    return AddHeading(row, std::move(priceName), "", 58, outline).SetRich();
}

TextButton::TextButton(std::string text, Color color)
    : caption(AddCaption(this, "caption", std::move(text), 46, color).Stretch()) {
    Sized(440, 96);
    ShrinkWhilePressed(*this, caption.object);
}

PictureButton::PictureButton(Sprite sprite) : picture(AddChild<Image>(this, "picture", sprite).Stretch()) {
    rect.SetNaturalSize(sprite.Size());
    ShrinkWhilePressed(*this, picture.object);
}

void ShrinkWhilePressed(Button& button, Object& visual) {
    constexpr float kPressedScale = 0.93f;
    button.onPress.Add(visual, [&visual] { visual.SetLocalScale(kPressedScale); });
    // Release sets the scale to 1 rather than to an earlier value, so a visual must rest at 1.
    button.onRelease.Add(visual, [&visual] { visual.SetLocalScale(1); });
}

} // namespace game
