/*
 * Builds the shop's whole list once, in the constructor, and afterwards refreshes the rows it has.
 * Each showing chooses the layer, refreshes the rows, pauses a running level if needed and picks
 * what the Back key taps; hiding undoes that pause and brings the level's bars back. Whether the
 * lobby's tab bar is in view decides the layer, the arrow and the Back key alike. `InitEndgame`
 * puts a lose screen aside, which `OnBackPressed` later shows again.
 */
#include "services/shop/shop_iap.h"

#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "puzzle/boosters/canvas_button_booster.h"
#include "screens/kit/kit.h"
#include "screens/kit/page_parts.h"
#include "screens/level_info/ui_level_info.h"
#include "screens/lobby/player_navigation.h"
#include "screens/lose/ui_lose.h"
#include "screens/router/ui_controller.h"
#include "screens/tab_bar/button_bottom.h"
#include "screens/tab_bar/lobby_taskbar.h"
#include "services/offers/ui_no_ads.h"
#include "services/shop/element_pack_iap.h"
#include "services/shop/free_video_daily.h"
#include "services/shop/pack_cards.h"
#include "services/shop/purchase_record.h"

namespace game {
namespace {

constexpr Color kWallColor = Color::Hex(0x3F58B8);
constexpr Color kSky = Color::Hex(0x2F95EA);
constexpr Color kPink = Color::Hex(0xF56C9C);
constexpr Color kOrange = Color::Hex(0xFF8A24);
constexpr float kRowGap = 40;

bool IsTabBarShown() {
    const GameManager& game = *GameManager::Instance();
    // A town hides the lobby's tabs, and the shop opened from it needs its own way back.
    return game.CurrentGameState() == GameState::LOBBY && game.IsShowFullLobby() &&
           LayerRoot(ScreenLayer::TabBar).IsActive();
}

/// The packs that are sold once leave the shelves. A season only decides when the lobby advertises its pack.
bool IsOnSale(IdPack pack) {
    if (pack == IdPack::STARTER_PACK) return !PlayerDataManager::GetBuyStarterPack();
    // The two seasonal packs go once bought, whatever the season; the other packs, the starter
    // pack aside, stay on sale however often they are bought.
    const bool isSeasonal = pack == IdPack::VALENTINE_PACK || pack == IdPack::HALLOWEEN;
    return !isSeasonal || !PlayerDataManager::GetBuyPack(pack);
}

} // namespace

ShopIAP::ShopIAP() {
    engine::Rect& body = BuildPage("SHOP", kWallColor);
    // The list runs on behind the tab bar, and to the bottom of the view where there is none.
    scrollView = AddList(body, "scrollView", kRowGap, {0, 120, 0, kTabBarHeight + 60})
                     .Stretch({0, 0, 0, -kTabBarHeight});
    // Must exist before `AddShelves`, which registers its sections with it.
    Scrollbar = scrollView->object.Add<SectionScrollbar>();
    AddShelves();
    AddChild<Image>(body, "awning", "shop/awning", ImageMode::Tiled).Pin(Anchor::Top).StretchX().Tall(96);
    btnBack = AddPageBackButton(this);
}

void ShopIAP::AddShelves() {
    using enum IdPack;
    FreeVideoDaily = AddChild<game::FreeVideoDaily>(scrollView->content, "FreeVideoDaily");
    AddBanner(STARTER_PACK, kSky);
    AddBanner(MEGA_BUNDLE, palette::kPremium);
    AddBanner(SUPER_BUNDLE, kOrange);
    AddBanner(VALENTINE_PACK, kPink);
    AddBanner(HALLOWEEN, kOrange);

    // Sections are registered in the order of the list, from the top down, so their values fall:
    // 0.81, 0.75, 0.66 and at last 0.05 for gold. A shelf that moves in the list needs its call
    // and its value moved to match.
    Scrollbar->AddSection(kTokens, AddSign("Tickets"));
    AddTiles({ONE, HEAP, PACK, CLOTH_SACK, IRON_CASE, GOLDEN});
    Scrollbar->AddSection(kLives, AddSign("Unlimited lives"));
    AddTiles({IMMORTAL_OFFER, IMMORTAL_GREAT, IMMORTAL_EPIC});
    Scrollbar->AddSection(kSemiTokens, AddSign("Gems"));
    AddTiles({SEMI_ONE, SEMI_HEAP, SEMI_PACK});

    AddSign("VIP passes");
    for (const IdPack pass : {VIP_3, VIP_7, VIP_30}) AddBanner(pass, palette::kGold);

    AddSign("No ads");
    // `AddTiles` returns its grid, so this card becomes the third tile after the two packs. It is
    // no pack and is not in `listElementPackIap`, so `Init` has to show or hide it separately.
    Slab& forGold = AddCard(AddTiles({NO_ADS_DAY, NO_ADS_PREMIUM}), "NoAdsForGold", palette::kPanel);
    FillTile(forGold.Sized(kPackTileSize), "icons/no_ads", "10 min", "Pay with gold");
    btnNoAdsForGold = AddChild<SlabButton>(forGold, "btnNoAdsForGold", "See", palette::kNeutral);
    PlaceTileButton(btnNoAdsForGold->rect);
    AddBanner(NOADS_BROX_DAY, kSky);
    AddBanner(NOADS_BROX_PRE, palette::kPremium);

    Scrollbar->AddSection(kGold, AddSign("Gold"));
    AddTiles({GOLD_BACKPACK, GOLD_TRAVELER, GOLD_ADVENTURER, GOLD_EXPERT, GOLD_MERCHANT, GOLD_COLLECTOR});
}

Rect& ShopIAP::AddSign(const std::string& title) {
    engine::Rect& row = AddChild(scrollView->content, title).Sized(kShopRowWidth, 130);
    Ribbon& sign =
        AddChild<Ribbon>(row, "sign", title, palette::kTray).Pin(Anchor::Bottom).Sized(kShopRowWidth, 104);
    for (const float side : {-1.0f, 1.0f}) {
        AddChild<Image>(sign, "screw", "icons/screw").At(side * (kShopRowWidth / 2 - 60), -4).Sized(48, 48);
    }
    return row;
}

void ShopIAP::AddBanner(IdPack pack, Color color) {
    listElementPackIap.push_back(AddPackBanner(scrollView->content, pack, color));
}

Rect& ShopIAP::AddTiles(std::initializer_list<IdPack> packs) {
    // What three tiles leave of the row is split between the two gaps, so that a full line is
    // exactly as wide as the row. A row of 1000 with tiles of 300 would get gaps of 50.
    const Vec2 gaps{(kShopRowWidth - 3 * kPackTileSize.x) / 2, kRowGap};
    GridLayout& grid = AddChild<GridLayout>(scrollView->content, "tiles", 3, kPackTileSize, gaps);
    for (const IdPack pack : packs) listElementPackIap.push_back(AddPackTile(grid, pack));
    return grid.rect;
}

void ShopIAP::OnCreate() {
    CloseOnClick(*btnBack);
    // A purchase can end a pack's sale, so each one refreshes the rows.
    OnPackBought().Add(this, &ShopIAP::Init);
    btnNoAdsForGold->onClick.Add(this, [] {
        SoundManager::Instance()->PlaySoundButton();
        Screens().UINoAds->Show();
    });
}

// The second argument is ignored: the base class is given false for it.
void ShopIAP::Show(bool isShown, bool) {
    GameManager& game = *GameManager::Instance();
    const bool inLevel = game.CurrentGameState() == GameState::IN_GAME;
    if (isShown) {
        // Away from its tab it must cover the popup that opened it.
        object.SetParent(&LayerRoot(IsTabBarShown() ? ScreenLayer::Pages : ScreenLayer::Popups), Keep::Local);
        Init();
        // A level paused by something else does not set `beganPause`, so hiding the shop leaves it
        // paused.
        if (inLevel && !game.IsPause()) {
            beganPause = true;
            game.Pause();
        }
    } else {
        LogInfo("Hide shop IAP");
        // Before ActionClose, which may pause for reasons of its own.
        if (std::exchange(beganPause, false)) game.Resume();
    }
    // `isShow` still holds the state before this call, so showing the shop twice does not switch
    // the bars and the background again.
    if (isShown != isShow) {
        if (inLevel) ShowLevelBars(!isShown);
        if (Screens().bgLoop) Screens().bgLoop->SetActive(isShown);
    }
    UICanvas::Show(isShown, false);
    // On its tab the way back is the Home tab, which the Back key then taps as it does a page's arrow. Set
    // after the first showing, whose OnCreate makes the arrow the back button.
    if (isShown && IsTabBarShown()) {
        backButton = Tabs().Tab(TaskType::Lobby);
    } else if (isShown) {
        backButton = btnBack;
    }
}

void ShopIAP::OnBackPressed(std::function<void()> back) {
    UICanvas::OnBackPressed(std::move(back));
    // Emptied before use, so the lose screen returns once and a later Back finds nothing to show.
    if (const Ref<UICanvas> loseScreen = std::exchange(uiLose, nullptr)) loseScreen->Show(true, true);
}

void ShopIAP::Init() {
    for (ElementPackIap* button : listElementPackIap) {
        button->Init();
        // The parent is switched, not the button, so that what surrounds the button goes with it.
        button->object.Parent()->SetActive(IsOnSale(button->id));
    }
    btnNoAdsForGold->object.Parent()->SetActive(UINoAds::IsGoldOffered());
    btnBack->object.SetActive(!IsTabBarShown());
    FreeVideoDaily->Init();
}

void ShopIAP::InitCurrencies(float navigation) {
    LogInfo("<color=yellow>INIT CURRENCIES</color>");
    // Without the tab bar there is no tab to select, and the list is only scrolled.
    if (IsTabBarShown()) Tabs().OnSelectCurrentTask(TaskType::ShopIAP);
    Scrollbar->SetValue(navigation);
}

void ShopIAP::InitEndgame(UiLose* loseScreen) {
    if (!loseScreen) return;
    uiLose = loseScreen;
    uiLose->Show(false, true);
}

void ShopIAP::ShowLevelBars(bool isShown) {
    Screens().LevelInfoDisplay->Show(isShown);
    Screens().CanvasButtonBooster->Show(isShown);
}

} // namespace game
