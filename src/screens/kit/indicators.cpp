/*
 * These widgets build their parts as children in the constructor and keep references to them. Pill
 * lays its parts out again whenever its rectangle resizes, Badge sizes itself when its text is
 * set, and ProgressBar passes its value to the fill.
 */
#include "screens/kit/indicators.h"

#include "screens/kit/text.h"

namespace game {
namespace {

Box& AddRimmedDisc(ParentObject parent, Color color) {
    Box& rim = AddChild<Box>(parent, "rim", kWhite, Box::kRound).Stretch();
    return AddChild<Box>(rim, "disc", color, Box::kRound).Stretch(5);
}

} // namespace

Pill::Pill(std::string text, Sprite sprite, Color color)
    : back(AddChild<Box>(this, "back", color, Box::kRound).Stretch()),
      label(AddCaption(this, "label", std::move(text), 40, kWhite)),
      icon(AddChild<Image>(this, "icon", sprite)) {
    // Added before Sized, so the first size is laid out too.
    rect.onResized.Add(this, &Pill::Arrange);
    Sized(280, 72);
}

// Everything scales with the height: at 72 the icon is 90 square and the label starts at 73.44, or
// at 18 without a sprite.
void Pill::Arrange() {
    const float height = rect.Height();
    const float margin = height * 0.25f;
    icon.PinCenter(Anchor::Left, {height * 0.38f, 0}).Sized(Vec2(height * 1.25f));
    label.SetFontSize(height * 0.58f).SetShrinkToFit(height * 0.32f);
    label.Stretch({icon.GetSprite() ? height * 1.02f : margin, 0, margin, 0});
}

Badge::Badge(std::string text, Color color)
    : disc(AddRimmedDisc(this, color)), label(AddCaption(this, "label", "", 38, kWhite).Stretch({9, 0})) {
    PinCenter(Anchor::TopRight, {-10, -10});
    SetText(std::move(text));
}

Badge& Badge::SetText(std::string text) {
    label.SetText(std::move(text));
    const float height = label.Text().empty() ? 46 : 64;
    // Never narrower than high, so short text keeps a circle: a 20 wide text gives 64 x 64, a 50
    // wide one 80 x 64.
    return Sized(std::max(height, label.PreferredSize().x + 30), height);
}

ProgressBar::ProgressBar(Color color)
    : track(AddChild<Box>(this, "track", palette::kInk.WithAlpha(0.8f), Box::kRound).Stretch()),
      fill(AddChild<Box>(this, "fill", color, Box::kRound).Stretch(6)),
      label(AddHeading(this, "label", "", 36).Stretch({20, -6})) {
    fill.SetGradient(color.Lighter(0.35f), color).SetFill(FillFrom::Left, 0);
    Sized(600, 56);
}

ProgressBar& ProgressBar::SetValue(float value) {
    fill.SetFillAmount(value);
    return *this;
}

ProgressBar& ProgressBar::SetCount(int done, int total) {
    label.SetText(fmt::format("{}/{}", done, total));
    // The cast keeps 3 of 10 at 0.3; a total of 0 counts as full.
    return SetValue(total > 0 ? static_cast<float>(done) / total : 1);
}

} // namespace game
