/*
 * Makes a card for each skin of a kind and scrolls the cards, in a vertical grid for screws and on
 * horizontal shelves with arrows for the two picture kinds. Cards are made once; a refill hands
 * card i the data of skin indexes[i], so shuffling indexes reorders the shop without moving a
 * card. A running tween is killed before the scroll value is set directly, or it would write over
 * that value.
 */
#include "economy/skin_shop/shop_event_tab.h"

#include <algorithm>
#include <cmath>

#include "core/sound/sound_manager.h"
#include "core/statistics/statistic.h"
#include "core/util/list_ulti.h"
#include "economy/skin_shop/shop_event_item.h"
#include "engine/ui/ui_tweens.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

constexpr int kScrewsInRow = 4;
constexpr int kPicturesInView = 3;

// A template, so that each card type yields a plain function pointer for AddItems.
template <class Item>
ShopEventItem& AddItem(Rect& parent) {
    return AddChild<Item>(parent, "item");
}

} // namespace

// With 20 cards, four to a row, position 9 is in row 2. There are 5 - 2 = 3 steps, so the value is
// 1 - 2/3, about 0.33. Position 19, in row 4, is clamped to 0, the bottom.
float ScrollToCard(ptrdiff_t position, ptrdiff_t cards, int cardsInRow) {
    constexpr ptrdiff_t kRowsInView = 2;
    const ptrdiff_t row = std::max<ptrdiff_t>(position, 0) / cardsInRow;
    // One or two rows would give 0 or less, and the division below needs a positive number.
    const ptrdiff_t steps = std::max<ptrdiff_t>(cards / cardsInRow - kRowsInView, 1);
    return 1 - Clamp01(static_cast<float>(row) / static_cast<float>(steps));
}

float ShelfStep(float value, ptrdiff_t cards, float steps) {
    // Without it, a value a hair short of a step would count as the step before.
    constexpr float kSlack = 1e-3f;
    // Eight cards have a range of 5, so a step is 0.2. One step on from 0.4 is floor(2 + 1.001) /
    // 5 = 0.6. From 0.5, between two cards, it is floor(2.5 + 1.001) / 5, also 0.6, so a step ends
    // on a whole card.
    const float range = static_cast<float>(cards - kPicturesInView);
    if (range <= 0) return value;
    return Clamp01(std::floor(value * range + steps + kSlack) / range);
}

ShopEventTab::ShopEventTab(TypeEquipment kind, ScrollAxis axis)
    : kind(kind), scrollBar(AddChild<ScrollView>(this, "scrollBar", axis).Stretch()) {}

void ShopEventTab::AddItems(ShopEventItem& (*add)(Rect& parent)) {
    for (const ItemEventData& skin : ShopEventData::Get().Of(kind)) {
        ShopEventItem& item = add(scrollBar.content);
        item.OnEquip.Add(this, &ShopEventTab::StayInPlace);
        item.OnUnequip.Add(this, &ShopEventTab::StayInPlace);
        // Both lists grow together, because FillItems uses one position for the two.
        shopItems.emplace_back(item);
        indexes.push_back(skin.Id);
    }
}

void ShopEventTab::MakeShelf() {
    constexpr float kArrowRow = 110;
    scrollBar.Stretch({0, 0, 0, kArrowRow});
    scrollBar.content.object.Add<RowLayout>(20, Anchor::Left, Insets(24, 0));
    const auto addArrow = [this](std::string name, float side, void (ShopEventTab::*scroll)()) {
        SlabButton& arrow = AddGlyphButton(this, std::move(name), "glyphs/chevron").Sized(150, 88);
        // A side of -1 puts the arrow left of the middle and also mirrors the chevron, so one
        // picture serves both ways.
        arrow.Pin(Anchor::Bottom, {side * 100, 26}).icon.object.SetLocalScale({side, 1, 1});
        arrow.onClick.Add(this, [this, scroll] {
            SoundManager::Instance()->PlaySoundButton();
            (this->*scroll)();
        });
    };
    addArrow("btnArrowLeft", -1, &ShopEventTab::OnClickBtnArrowLeft);
    addArrow("btnArrowRight", 1, &ShopEventTab::OnClickBtnArrowRight);
}

void ShopEventTab::Init() {
    currentTween.Kill();
    scrollBar.SetValue(0);
    FillItems();
}

void ShopEventTab::FillItems() {
    const std::vector<ItemEventData>& skins = ShopEventData::Get().Of(kind);
    for (size_t i = 0; i < shopItems.size(); ++i) shopItems[i]->Init(skins[indexes[i]]);
}

// A change of skin rebuilds the tab, which would scroll the card away from under the player's finger.
void ShopEventTab::StayInPlace() {
    // On the screw tab, Init may just have started a tween to the latest screw, which would carry
    // the list away.
    currentTween.Kill();
    // restingValue dates from the last late update, so it still holds the old place although Init
    // has set the scroll to 0 since.
    scrollBar.SetValue(restingValue);
    FillItems();
}

void ShopEventTab::OnClickBtnArrowRight() {
    Step(1);
}

void ShopEventTab::OnClickBtnArrowLeft() {
    Step(-1);
}

void ShopEventTab::Step(float steps) {
    if (std::ssize(shopItems) <= kPicturesInView) return;
    currentTween.Kill();
    currentTween =
        TweenScroll(scrollBar, ShelfStep(scrollBar.Value(), std::ssize(shopItems), steps), 0.4f).Unscaled();
}

TabBolt::TabBolt() : ShopEventTab(TypeEquipment::BOLT, ScrollAxis::Vertical) {
    scrollBar.content.object.Add<GridLayout>(kScrewsInRow, BoltItem::kSize, Vec2(16, 26), Anchor::Top,
                                             Insets(0, 16, 0, 26));
    AddItems(AddItem<BoltItem>);
}

void TabBolt::Init() {
    constexpr float kValuesPerSecond = 5;
    // The exchange returns the old flag, so only the first call shuffles. It has to come before
    // the base Init, which fills the cards by indexes.
    if (!std::exchange(isInit, true)) ListUlti::Shuffle(indexes);
    ShopEventTab::Init();

    const auto latest = std::ranges::find(indexes, Statistic::GetField(Statistic::latestBolt));
    // A latest screw that is not in the list gives -1, which ScrollToCard takes as the top row.
    const auto position = latest == indexes.end() ? -1 : latest - indexes.begin();
    LogDebug("Latest screw at {}", position);
    const float target = ScrollToCard(position, std::ssize(indexes), kScrewsInRow);
    // The base Init left the scroll at 0, so reaching the top at 1 takes 1/5 = 0.2 s, and nearer
    // targets take less.
    currentTween = TweenScroll(scrollBar, target, kValuesPerSecond).SpeedBased().Unscaled();
}

TabBackground::TabBackground() : ShopEventTab(TypeEquipment::BG, ScrollAxis::Horizontal) {
    MakeShelf();
    AddItems(AddItem<BackgroundItem>);
}

TabPanel::TabPanel() : ShopEventTab(TypeEquipment::PANEL, ScrollAxis::Horizontal) {
    MakeShelf();
    AddItems(AddItem<PanelItem>);
}

} // namespace game
