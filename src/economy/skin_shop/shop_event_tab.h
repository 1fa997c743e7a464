#pragma once

#include "core/prelude.h"
#include "core/rewards/reward_types.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"

namespace game {

class ShopEventItem;

/// The scroll value, 1 at the top, that brings the row of the card at `position` into view; a position
/// of -1 is the top. Shelves of one or two rows have nothing to scroll.
float ScrollToCard(ptrdiff_t position, ptrdiff_t cards, int cardsInRow);
/// The scroll value `steps` cards on from `value`, on a shelf of `cards` with three in view. It stays at
/// `value` when every card is in view.
float ShelfStep(float value, ptrdiff_t cards, float steps);

/// The scrolling cards of one kind of skin.
class ShopEventTab : public Placed<ShopEventTab> {
public:
    /// Fills the cards and scrolls to where the tab opens.
    virtual void Init();
    /// Fills the cards, and leaves them where they are.
    void FillItems();

    void OnClickBtnArrowRight();
    void OnClickBtnArrowLeft();

    const TypeEquipment kind;

protected:
    ShopEventTab(TypeEquipment kind, ScrollAxis axis);

    /// Adds a card for each skin.
    void AddItems(ShopEventItem& (*add)(Rect& parent));
    /// Lays the cards out side by side, three in view, with an arrow for each way.
    void MakeShelf();

    ScrollView& scrollBar;
    Tween currentTween;
    /// The skin that each card shows.
    std::vector<int> indexes;

private:
    void OnLateUpdate() override { restingValue = scrollBar.Value(); }
    void StayInPlace();
    void Step(float steps);

    std::vector<Ref<ShopEventItem>> shopItems;
    /// The scroll value before this frame's input.
    float restingValue = 0;
};

/// The screws, four to a row, in an order that is shuffled once.
class TabBolt : public ShopEventTab {
public:
    TabBolt();

    /// Scrolls to the screw that the gacha gave last.
    void Init() override;

private:
    bool isInit = false;
};

class TabBackground : public ShopEventTab {
public:
    TabBackground();
};

class TabPanel : public ShopEventTab {
public:
    TabPanel();
};

} // namespace game
