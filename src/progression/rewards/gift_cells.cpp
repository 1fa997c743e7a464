/*
 * Draws gifts as cells, an icon with a text over its foot, and lines them up in rows. The Init of
 * each kind of cell picks the icon and wording, then hands the text to GiftCell, whose Arrange
 * lays everything out from the current size. GiftRow creates cells as needed and reuses them for
 * later packs, so an Init must also undo what the gift before it left behind.
 */
#include "progression/rewards/gift_cells.h"

#include "core/player/player_data_manager.h"
#include "core/rewards/data_texture.h"
#include "progression/rewards/data_chest.h"
#include "progression/rewards/gift_look.h"
#include "progression/rewards/gift_table.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

// For a skin the amount is its id, and a negative one means that no skin has been picked yet.
bool IsRandomSkin(const DataElementGift& gift) {
    return kSkinGifts.Has(gift.type) && gift.amount < 0;
}

} // namespace

GiftCell::GiftCell() : icon(AddChild<Image>(this, "icon")), m_text(AddHeading(this, "m_text", "")) {
    rect.onResized.Add(this, &GiftCell::Arrange);
    Sized(160, 160);
}

void GiftCell::AddBacking() {
    // Index 0 puts the card behind the icon and the text, which already exist.
    AddCard(this, "card", palette::kPanel).Stretch().object.SetSiblingIndex(0);
    hasBacking = true;
    Arrange();
}

void GiftCell::SetText(std::string text) {
    m_text.object.SetActive(!text.empty());
    m_text.SetText(std::move(text));
    Arrange();
}

void GiftCell::Arrange() {
    // A bare cell of 160 keeps a side of 160, and one on a card gets 137.6. With a text, the bare
    // cell's icon shrinks to 137.6 and moves up by 11.2 to make room.
    const float side = std::min(rect.Width(), rect.Height()) * (hasBacking ? 0.86f : 1);
    const bool hasText = !m_text.Text().empty();
    icon.At(0, hasText ? side * 0.07f : 0).Sized(Vec2(side * (hasText ? 0.86f : 1)));
    m_text.SetFontSize(side * 0.28f).At(0, -side * 0.35f).Sized(side * 1.08f, side * 0.42f);
    m_text.SetShrinkToFit(side * 0.1f);
    SetHeadingOutline(m_text, palette::kInk);
}

void UiChestItem::Init(DataElementGift gift) {
    // The gift is passed by value, so the caller's pack keeps its random marker.
    if (IsRandomSkin(gift)) gift.amount = LastRandomSkin(gift.type);
    icon.SetSprite(GiftIcon(gift));
    SetText(GiftText(gift));
}

ItemChallengePrize::ItemChallengePrize()
    : unknown(AddChild<Image>(icon, "unknown", "glyphs/question").Hidden()) {
    unknown.Stretch().Scaled(0.5f);
}

void ItemChallengePrize::Init(const DataElementGift& data, TypeGift typeGift) {
    DataElementGift shown = data;
    // The kind is replaced before the tests for a random skin, so a skin shown as its box gets
    // neither the black tint nor the question mark.
    if (typeGift != TypeGift::NONE) shown.type = typeGift;
    icon.SetSprite(GiftIcon(shown)).SetColor(IsRandomSkin(shown) ? kBlack : kWhite);
    unknown.object.SetActive(IsRandomSkin(shown));
    SetText(GiftText(shown, GiftWording::Prize));
}

void ItemChallengePrize::SetOpacityIcon(float alpha) {
    icon.SetAlpha(alpha);
}

void ComboDashGift::Init(const DataElementGift& gift) {
    if (!kPlainGifts.Has(gift.type)) return;
    const bool isGold = gift.type == TypeGift::GOLD;
    icon.SetSprite(isGold ? Sprite(PlayerDataManager::DataTexture().IconCoinComboDash) : GiftIcon(gift));
    SetText(GiftText(gift, GiftWording::Prize));
}

template <class Cell>
GiftRow<Cell>::GiftRow(float cellSize, float spacing, bool onCards)
    : Placed<GiftRow, LineLayout>(0, spacing, Anchor::Center, Insets()),
      cellSize(cellSize),
      gap(spacing),
      onCards(onCards) {}

template <class Cell>
GiftRow<Cell>& GiftRow<Cell>::SetGifts(std::span<const DataElementGift> gifts) {
    // Cells are added but never removed; a shorter pack later just hides the surplus.
    while (cells.size() < gifts.size()) {
        cells.push_back(AddChild<Cell>(this, fmt::format("gift{}", cells.size())));
        if (onCards) cells.back()->AddBacking();
    }
    float size = cellSize;
    // Five gifts in a width of 700 with gaps of 16 get (700 + 16) / 5 - 16 = 127.2 each, which
    // fills the row exactly. The test for an empty pack prevents a division by zero.
    if (!gifts.empty() && !this->rect.TakesNaturalSize(0))
        size = std::min(size, (this->rect.Width() + gap) / static_cast<float>(gifts.size()) - gap);
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->object.SetActive(i < gifts.size());
        if (i < gifts.size()) cells[i]->Sized(size, size).Init(gifts[i]);
    }
    return *this;
}

// The template's bodies are in this source file, so a row of another cell type needs its own line
// here or it won't link.
template class GiftRow<ItemChallengePrize>;
template class GiftRow<UiChestItem>;
template class GiftRow<ComboDashGift>;

} // namespace game
