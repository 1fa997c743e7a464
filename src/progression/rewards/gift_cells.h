#pragma once

#include <span>

#include "core/rewards/reward_records.h"
#include "engine/ui/layout.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// A gift's picture with its amount across the foot. Everything in it follows the size it is given.
class GiftCell : public Placed<GiftCell> {
public:
    GiftCell();

    /// Stands the gift on a cream card.
    void AddBacking();

    Image& icon;
    Label& m_text;

protected:
    /// An empty text is hidden.
    void SetText(std::string text);

private:
    void Arrange();

    bool hasBacking = false;
};

/// A gift that has been won, as the chests show it.
class UiChestItem : public Placed<UiChestItem, GiftCell> {
public:
    /// A random skin appears as the one that was picked when it was granted.
    void Init(DataElementGift gift);
};

/// A gift on offer: the cell of every reward screen.
class ItemChallengePrize : public Placed<ItemChallengePrize, GiftCell> {
public:
    ItemChallengePrize();

    /// `typeGift` shows it as another kind, such as the box that it comes in. A random skin is a silhouette.
    void Init(const DataElementGift& data, TypeGift typeGift = TypeGift::NONE);
    void SetOpacityIcon(float alpha);

    Image& unknown;
};

/// A prize of the combo dash.
class ComboDashGift : public Placed<ComboDashGift, GiftCell> {
public:
    /// A kind that the combo dash does not pay changes nothing.
    void Init(const DataElementGift& gift);

    Image& imgGift = icon;
    Label& txtValue = m_text;
};

/// A pack's gifts side by side, a `Cell` for each. Given a width, it shrinks its cells to fit.
template <class Cell>
class GiftRow : public Placed<GiftRow<Cell>, LineLayout> {
public:
    explicit GiftRow(float cellSize = 160, float spacing = 16, bool onCards = false);

    GiftRow& SetGifts(std::span<const DataElementGift> gifts);

    /// Those beyond the gifts shown are hidden.
    std::vector<Ref<Cell>> cells;

private:
    float cellSize;
    float gap;
    bool onCards;
};

using PrizeRow = GiftRow<ItemChallengePrize>;
using ChestItemRow = GiftRow<UiChestItem>;

} // namespace game
