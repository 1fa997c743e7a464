#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "economy/city/btn_city.h"
#include "economy/lucky_wheel/wheel_views.h"
#include "economy/piggy_bank/button_piggy_bank.h"
#include "economy/race/btn_race.h"
#include "economy/skin_shop/btn_shop_event.h"
#include "engine/ui/rect.h"
#include "modes/character/round/btn_arena.h"
#include "progression/battle_pass/button_battle_pass.h"
#include "progression/calendar/button_daily_challenge.h"
#include "progression/combo_dash/btn_challenge.h"
#include "progression/daily_reward/daily_reward_button.h"
#include "progression/weekly_quest/data_weekly_quest.h"
#include "progression/weekly_quest/weekly_quest_progress_bar.h"
#include "progression/win_streak/button_win_streak.h"
#include "screens/lobby/button_daily_reward.h"
#include "screens/lobby/player_navigation.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/tab_bar/button_bottom.h"
#include "screens/tab_bar/lobby_taskbar.h"
#include "services/offers/lobby_offers.h"
#include "services/offers/offer_buttons.h"

// Every feature's way in from the lobby. An entry is a widget of FeatureButton's size that hides its own
// object while it has nothing to offer; the columns close up, and shrink when they would not fit.
namespace game {

void UiMainLobby::AddFeatureButtons() {
    // On the left, what is given away, then what is always for sale.
    dailyRewardBtn = AddChild<DailyRewardButton>(leftView, "dailyRewardBtn");
    btnGift = AddChild<ButtonDailyReward>(leftView, "btnGift");
    btnLuckySpin = AddChild<LuckWheelButton>(leftView, "btnLuckySpin");
    btnPiggyBank = AddChild<ButtonPiggyBank>(leftView, "btnPiggyBank");
    btnStarterPack = AddChild<ButtonPack>(leftView, "btnStarterPack", IdPack::STARTER_PACK);
    offers = AddChild<LobbyOffers>(leftView, "offers");

    // On the right, the events, then the seasonal offers.
    btnBattlePass = AddChild<ButtonBattlePass>(rightView, "btnBattlePass");
    winStreakBtn = AddChild<ButtonWinStreak>(rightView, "winStreakBtn");
    btnRace = AddChild<game::BtnRace>(rightView, "btnRace");
    btnChallenge = AddChild<BtnChallenge>(rightView, "btnChallenge");
    btnCity = AddChild<BtnCity>(rightView, "btnCity");
    btnArena = AddChild<BtnArena>(rightView, "btnArena");
    buttonHalloween = AddChild<ButtonHalloween>(rightView, "buttonHalloween");
    btnValentine = AddChild<ButtonPack>(rightView, "btnValentine", IdPack::VALENTINE_PACK);
    btnValentineTimer = btnValentine->object.Add<ButtonTimer>();

    weeklyQuestProgressBar = AddChild<game::WeeklyQuestProgressBar>(weeklySlot, "weeklyQuestProgressBar");

    // These two features are tabs, so their entries only look after the tab's dot.
    btnShop = object.Add<BtnShopEvent>(*Tabs().Tab(TaskType::ShopSkin).notification);
    btnDailyChallenge = object.Add<ButtonDailyChallenge>(*Tabs().Tab(TaskType::DailyChallenge).notification);
}

void UiMainLobby::ListenForFeatures() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnClaimDailyLogin.Add(btnGift.Get(), &ButtonDailyReward::Init);
    if (!PlayerDataManager::GetBuyPack(IdPack::HALLOWEEN))
        broker.RegisterDynamicEvent("purchase_halloween", this, [this] { buttonHalloween->Init(); });
}

void UiMainLobby::RefreshFeatureButtons() {
    btnBattlePass->Init();
    btnLuckySpin->Init();
    btnChallenge->Init();
    btnShop->Init();
    btnDailyChallenge->Init();
    btnGift->Init();
    dailyRewardBtn->Init();
    winStreakBtn->Init();
    buttonHalloween->Init();
    btnValentineTimer->Init();
    btnValentine->Init();
    btnStarterPack->Init();
    if (PlayerDataManager::GetBuyStarterPack()) btnStarterPack->object.SetActive(false);
    offers->Init();
    btnPiggyBank->Init();
    PlaceRaceButton();
    btnRace->Init();
    btnCity->Init();
    btnArena->Init();
}

void UiMainLobby::RefreshWeeklyQuest() {
    const bool isWeekly = PlayerDataManager::dataWeeklyQuest().isShowIntroduce();
    PlaceFeatureColumns(isWeekly);
    weeklySlot->object.SetActive(isWeekly);
    if (!isShowEndgame) weeklyQuestProgressBar->LoadVisual();
}

} // namespace game
