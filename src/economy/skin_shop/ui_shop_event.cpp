/*
 * Runs the shop page: it builds the three tabs, fills the chosen one and charges for draws.
 * Opening the page, tapping a tab and a change of skin all go through OnClickBtnTab, which brings
 * the whole page up to date, while a change of gold only refills the open tab's cards. A draw
 * takes the gold, picks the prize and grants it before the popup opens.
 */
#include "economy/skin_shop/ui_shop_event.h"

#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/profile.h"
#include "economy/skin_shop/gacha.h"
#include "economy/skin_shop/shop_event_tab.h"
#include "economy/skin_shop/skin_preview.h"
#include "screens/kit/kit.h"
#include "screens/kit/page_parts.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

constexpr int kScrewTab = 2;
constexpr float kShowcaseHeight = 420;

} // namespace

UiShopEvent::UiShopEvent() {
    engine::Rect& body = BuildPage("SKINS", Color::Hex(0x21B67D));
    backButton = btnBack = AddPageBackButton(this);

    engine::Rect& showcase =
        AddChild(body, "showcase").Pin(Anchor::Top, {0, -24}).Sized(1020, kShowcaseHeight);
    preview = AddChild<SkinPreview>(showcase, "preview").Pin(Anchor::Left).Sized(540, kShowcaseHeight);
    AddGachaCard(showcase);

    auto& tabRow = AddChild<RowLayout>(body, "tabs", 20).Pin(Anchor::Top, {0, -kShowcaseHeight - 64});
    for (const std::string name : {"Backgrounds", "Panels", "Screws"})
        btnTabs.emplace_back(AddChild<PageTab>(tabRow, "btnTab" + name, name, palette::kVideo));

    // The shelf starts 420 + 190 = 610 down, below the showcase and the row of tabs.
    Box& shelf = AddWell(body, "shelf").Pin(Anchor::Top).Wide(1020).StretchY(kShowcaseHeight + 190, 56);
    // Must keep the order of the names above: OnClickBtnTab uses one index for both lists, and
    // kScrewTab relies on the screws being at 2.
    tabs = {AddChild<TabBackground>(shelf, "TabBackground"), AddChild<TabPanel>(shelf, "TabPanel"),
            AddChild<TabBolt>(shelf, "TabBolt")};
    for (ShopEventTab* tab : tabs) tab->Stretch(6).Hidden();
}

void UiShopEvent::AddGachaCard(engine::Rect& showcase) {
    Slab& card = AddChild<Slab>(showcase, "gacha", Color::Hex(0x8347D1)).Pin(Anchor::Right);
    card.Sized(456, kShowcaseHeight);
    AddChild<Image>(card, "rays", "fx/rays").Colored(kWhite.WithAlpha(0.5f)).At(0, 24).Sized(380, 380);
    AddChild<Image>(card, "screws", "gifts/random_screw").At(-150, 20).Sized(116, 116).Turned(12);
    AddChild<Image>(card, "pictures", "gifts/random_background").At(150, 20).Sized(116, 116).Turned(-12);
    AddChild<Image>(card, "machine", "features/gacha").At(0, 28).Sized(220, 220);
    AddHeading(card, "txtGacha", "Lucky draw", 46).At(0, 162);
    btnGacha =
        AddChild<SlabButton>(card, "btnGacha", std::to_string(gacha::kPrice), palette::kConfirm, "icons/gold")
            .Pin(Anchor::Bottom, {0, 32})
            .Sized(340, 100);
}

void UiShopEvent::OnCreate() {
    btnBack->onClick.Add(this, &UiShopEvent::OnClickBtnBack);
    btnGacha->onClick.Add(this, &UiShopEvent::OnClickBtnGacha);
    for (int tab = 0; tab < std::ssize(btnTabs); ++tab) {
        // The number is captured by value, because the loop variable is gone by the time of a tap.
        btnTabs[tab]->onClick.Add(this, [this, tab] {
            // Played here and not in OnClickBtnTab, which also runs without a tap, on opening and
            // on a change of skin.
            SoundManager::Instance()->PlaySoundButton();
            OnClickBtnTab(tab);
        });
    }
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &UiShopEvent::OnPlayerEquipSkin);
    // What can be afforded changes with the gold.
    PlayerDataManager::Instance()->actionUITop.Add(this, [this] {
        // A hidden page can skip this, since Init fills the cards when the page opens.
        if (IsShow()) tabs[currentTab]->FillItems();
    });
}

void UiShopEvent::Init() {
    OnClickBtnTab(kScrewTab);
}

void UiShopEvent::OnClickBtnTab(int index) {
    currentTab = index;
    for (int i = 0; i < std::ssize(tabs); ++i) {
        btnTabs[i]->SetSelected(i == index);
        tabs[i]->object.SetActive(i == index);
    }
    // Resets the scroll as well as the cards. After a change of skin, the tab puts the scroll back
    // when the card raises its own event.
    tabs[index]->Init();
    GetAvailableItem(tabs[index]->kind);
    preview->Refresh();
    // Asked again on each update, because what the player owns changes while the page is open.
    btnGacha->SetInteractable(gacha::HasSkinsLeft());
}

void UiShopEvent::GetAvailableItem(TypeEquipment kind) {
    availableItem = PlayerDataManager::GetAvailableSkin(kind);
}

void UiShopEvent::OnClickBtnGacha() {
    SoundManager::Instance()->PlaySoundButton();
    // Gold equal to the price is enough. GachaItem does not check again, so this has to come
    // before it.
    if (Profile::GetGold() < gacha::kPrice) return Screens().OpenPopupNotEnoughGold(gacha::kPrice);
    GachaItem(gacha::Kind(Random::Shared().Value()));
}

void UiShopEvent::GachaItem(TypeEquipment kind) {
    Profile::AddGold(-gacha::kPrice, "gacha" + EnumName(kind));
    // The drawn kind need not be that of the open tab, whose skins the list held until now.
    GetAvailableItem(kind);
    const RewardEndGame outcome = gacha::Outcome(kind, availableItem, Random::Shared().Value());
    // Granted before the popup opens, so the prize does not depend on the player opening the chest
    // or claiming.
    gacha::Grant(outcome);
    Screens().OpenPopupOpenGacha(outcome);
}

void UiShopEvent::OnClickBtnBack() {
    // The tab bar sees its page go, and brings the lobby back.
    OnBackPressed();
    SoundManager::Instance()->PlaySoundButton();
}

} // namespace game
