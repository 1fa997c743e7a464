/*
 * Draws one ranking entry in either of two layouts: a list row with a rank disc and an avatar, or
 * a podium step with a medal. The constructor picks the layout, and Init fills it and may be
 * called again with another entry. A step leaves rankDisc and avatar null, and Init takes the null
 * disc as the sign of a step.
 */
#include "economy/rankings/item_top_chart.h"

#include "core/player/player_data_manager.h"
#include "core/rewards/data_texture.h"
#include "economy/profile/flag_data.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

constexpr Color kPlayerColor = Color::Hex(0x9BE887);
// By place from 0, for the podium steps and for the discs of the first three ranks in a list.
constexpr Color kMetals[] = {palette::kGold, Color::Hex(0xA9B6DC), Color::Hex(0xD98A4E)};

/// "1,234,567"
std::string GroupThousands(int64_t number) {
    std::string text = std::to_string(number);
    // Works from the right, so the positions still to come stay valid: 1234567 gets commas at 4
    // and then at 1. The bound keeps a comma from following a minus sign, so -123456 becomes
    // -123,456.
    for (auto at = std::ssize(text) - 3; at > (number < 0 ? 1 : 0); at -= 3) text.insert(at, ",");
    return text;
}

} // namespace

ItemTopChart::ItemTopChart(const char* scoreIcon) {
    bg = AddCard(this, "bg").Stretch();
    rankDisc = AddChild<Box>(this, "rankDisc", kWhite, Box::kRound).Pin(Anchor::Left, {16, 0}).Sized(136, 72);
    rankText = AddHeading(rankDisc, "rankText", "", 40).Stretch({10, 0});
    avatar = AddChild<Image>(this, "avatar").Pin(Anchor::Left, {164, 0}).Sized(92, 92);
    flag = AddChild<Image>(this, "flag").Pin(Anchor::Left, {260, 0}).Sized(92, 69);
    nameRankText = AddCaption(this, "nameRankText", "", 38).SetAlignment(Anchor::Left).SetShrinkToFit(16);
    nameRankText->Stretch({364, 0, 290, 0});
    Pill& score = AddChild<Pill>(this, "score", "", scoreIcon).Pin(Anchor::Right, {-18, 0}).Sized(256, 58);
    scoreText = score.label;
    scoreText->object.name = "scoreText";
}

// The place indexes kMetals, so it must be 0 to 2.
ItemTopChart::ItemTopChart(int place) : rivalColor(kMetals[place].Lighter(0.25f)) {
    bg = AddChild<Slab>(this, "bg", rivalColor, 34).Stretch();
    Box& medal = AddChild<Box>(this, "medal", kWhite, Box::kRound).PinCenter(Anchor::TopLeft, {44, -4});
    AddChild<Box>(medal.Sized(84, 84), "disc", kMetals[place], Box::kRound).Stretch(6);
    rankText = AddHeading(medal, "rankText", "", 52, OutlineOn(kMetals[place]));
    flag = AddChild<Image>(this, "flag").PinCenter(Anchor::TopRight, {-46, -4}).Sized(92, 69);
    nameRankText = AddHeading(this, "nameRankText", "", 36).SetShrinkToFit(14);
    nameRankText->Pin(Anchor::Bottom, {0, 78}).Sized(296, 56);
    Pill& score = AddChild<Pill>(this, "score", "", "icons/star").Pin(Anchor::Bottom, {0, 20}).Sized(280, 54);
    scoreText = score.label;
    scoreText->object.name = "scoreText";
}

void ItemTopChart::Init(const ChartEntry& entry) {
    // Set for rivals too, because a reused row may have shown the player before.
    bg->SetColor(entry.isPlayer ? kPlayerColor : rivalColor);
    rankText->SetText(std::to_string(entry.rank));
    nameRankText->SetText(entry.name);
    scoreText->SetText(GroupThousands(entry.score));
    flag->SetSprite(FlagData::Get().Of(entry.country).picture);
    if (!rankDisc) return;
    avatar->SetSprite(PlayerDataManager::DataTexture().GetIconBolt(entry.avatar));
    const Color plain = entry.isPlayer ? palette::kConfirm : palette::kNeutral;
    // Ranks count from 1. A player in the top three gets the metal, and the confirm colour only
    // from rank 4 on.
    rankDisc->SetColor(entry.rank <= std::ssize(kMetals) ? kMetals[entry.rank - 1] : plain);
    // Reads the disc's colour, so it must follow SetColor.
    SetHeadingOutline(*rankText, OutlineOn(rankDisc->GetColor()));
}

} // namespace game
