#include "modes/character/hud/leaderboard_rows.h"

#include <cmath>

#include "engine/text/text_layout.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "screens/kit/text.h"

namespace game {

std::string FormatLeaderboardScale(float scale) {
    std::string text = fmt::format("{:.2f}", scale);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return "x" + text;
}

namespace {

/// A faint row, so that the room shows through it, and the player's own in the colour of going ahead.
constexpr Color kRowBack = palette::kInk.WithAlpha(0.42f);
constexpr Color kMyRowBack = palette::kConfirm.WithAlpha(0.85f);

/// The longest start of `text` that, with "...", takes no more than `width` at the label's style.
std::string CutToWidth(const Label& label, const std::string& text, float width) {
    if (MeasureText(text, label.Style()).x <= width) return text;
    std::string cut = text;
    while (!cut.empty()) {
        // Back by one character, not one byte, so that a typed name is never cut inside a letter: its
        // continuation bytes (10xxxxxx), then the byte that leads them or a plain one.
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
        if (!cut.empty()) cut.pop_back();
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        if (MeasureText(cut + "...", label.Style()).x <= width) return cut + "...";
    }
    return "...";
}

} // namespace

ElementLeaderboard::ElementLeaderboard()
    : back(AddChild<Box>(this, "back", kRowBack, Box::kRound).Stretch()),
      txtRank(AddHeading(this, "txtRank", "", kTextSize).Pin(Anchor::Left, {14, 0}).Sized(58, 42)),
      txtName(AddHeading(this, "txtName", "", kTextSize).Pin(Anchor::Left, {74, 0}).Sized(kNameWidth, 42)),
      txtScale(AddHeading(this, "txtScale", "", kTextSize, palette::kInk)
                   .Pin(Anchor::Right, {-14, 0})
                   .Sized(90, 42)) {
    txtRank.SetAlignment(Anchor::Left);
    txtName.SetAlignment(Anchor::Left).SetShrinkToFit(0);
    txtScale.SetAlignment(Anchor::Right).SetColor(palette::kGold);
    Sized(kSize);
}

void ElementLeaderboard::SetHighlighted(bool mine) {
    highlighted = mine;
    back.SetColor(mine ? kMyRowBack : kRowBack);
    txtScale.SetColor(mine ? kWhite : palette::kGold);
}

void ElementLeaderboard::SetLayout(const InfoElementLeaderboard& info) {
    txtRank.SetText(fmt::format("#{}", info.Rank));
    txtScale.SetText(FormatLeaderboardScale(info.Scale));
    txtName.SetText(CutToWidth(txtName, info.Name, kNameWidth));
}

ElementLeaderboardEndgame::ElementLeaderboardEndgame()
    : back(AddChild<Box>(this, "back", palette::kWell, 28).Stretch()),
      txtRank(AddCaption(this, "txtRank", "", 48).Pin(Anchor::Left, {24, 0}).Sized(110, 64)),
      txtName(AddCaption(this, "txtName", "", kNameSize).Pin(Anchor::Left, {150, 0}).Sized(340, 64)),
      coin(AddChild<Image>(this, "coin", "icons/gold").Pin(Anchor::Right, {-190, 0}).Sized(60, 60)),
      txtGold(AddCaption(this, "txtGold", "", 48).Pin(Anchor::Right, {-24, 0}).Sized(150, 64)) {
    txtRank.SetAlignment(Anchor::Left);
    txtName.SetAlignment(Anchor::Left);
    txtGold.SetAlignment(Anchor::Right);
    Sized(780, 96);
}

void ElementLeaderboardEndgame::SetLayout(const InfoElementLeaderboard& info, int paid) {
    // The podium's places are marked, the rest are plain numbers.
    txtRank.SetText(info.Rank < 4 ? fmt::format("#{}", info.Rank) : fmt::format("{}", info.Rank));
    txtName.SetText(info.Name);
    coin.object.SetActive(paid > 0);
    txtGold.SetText(paid > 0 ? fmt::format("+{}", paid) : FormatLeaderboardScale(info.Scale));
    txtGold.SetColor(paid > 0 ? palette::kInk : palette::kSoftInk);
    static constexpr Color kPlaces[] = {palette::kGold, Color::Hex(0xC9D3E6), Color::Hex(0xE8A06A)};
    back.SetColor(info.Rank >= 1 && info.Rank <= 3 ? kPlaces[info.Rank - 1].Lighter(0.35f) : palette::kWell);
}

float ElementLeaderboardEndgame::NameSizeToFit() const {
    const float width = txtName.PreferredSize().x * kNameSize / txtName.FontSize();
    const float room = txtName.rect.Width();
    // Whole pixels down, so that the text laid out at that size is sure to fit.
    return width > room && width > 0 ? std::floor(kNameSize * room / width) : kNameSize;
}

void ElementLeaderboardEndgame::SetNameSize(float size) {
    txtName.SetFontSize(size);
}

} // namespace game
