#include "modes/character/hud/leaderboard_rows.h"

#include <cmath>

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

} // namespace

ElementLeaderboard::ElementLeaderboard()
    : back(AddChild<Box>(this, "back", kRowBack, Box::kRound).Stretch()),
      txtRank(AddHeading(this, "txtRank", "", 24).Pin(Anchor::Left, {12, 0}).Sized(50, 34)),
      txtName(AddHeading(this, "txtName", "", 24).Pin(Anchor::Left, {62, 0}).Sized(140, 34)),
      txtScale(
          AddHeading(this, "txtScale", "", 24, palette::kInk).Pin(Anchor::Right, {-12, 0}).Sized(58, 34)) {
    txtRank.SetAlignment(Anchor::Left);
    txtName.SetAlignment(Anchor::Left);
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
    txtName.SetText(info.Name);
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
    txtRank.SetText(fmt::format("#{}", info.Rank));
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
