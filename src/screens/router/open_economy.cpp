/*
 * Opens the lives, shop, race, piggy bank, profile and ranking screens, building each on its first
 * use. The usual order is Init, then Show. The wheel gets Show alone, the map selection its own
 * Open, and the lose-lives and gacha popups just Init, so keep to each screen's own way in.
 */
#include "screens/router/ui_controller.h"

#include "core/events/event_broker.h"
#include "economy/city/map_select_ui.h"
#include "economy/city/map_unlock_announcement.h"
#include "economy/lives/popup_lose_lives.h"
#include "economy/lives/popup_out_of_lives.h"
#include "economy/lucky_wheel/lucky_wheel.h"
#include "economy/piggy_bank/ui_piggy_bank.h"
#include "economy/piggy_bank/ui_piggy_earn.h"
#include "economy/profile/ui_profile.h"
#include "economy/race/ui_race.h"
#include "economy/rankings/ui_top_chart.h"
#include "economy/skin_shop/popup_open_gacha.h"
#include "economy/skin_shop/ui_shop_event.h"
#include "screens/router/task_type.h"
#include "services/analytics/analytics.h"

namespace game {

// The parameter type needs `game::`, because inside UiController the member UiLose hides the class
// of that name.
void UiController::OpenPopupLoseLives(game::UiLose* uiLose) {
    PopupLoseLives->Init(uiLose, false);
}

void UiController::OpenPopupOutOfLives() {
    PopupOutOfLives->Init();
    PopupOutOfLives->Show(true, true);
}

void UiController::OpenLuckyWheel() {
    LuckeyWheel->Show(true, true);
}

void UiController::OpenShopEvent() {
    EventBroker::Instance()->EmitOpenUITask(TaskType::ShopSkin);
    ShopEvent->Init();
    ShopEvent->Show(true, true);
}

void UiController::OpenPopupOpenGacha(const RewardEndGame& reward) {
    PopupOpenGacha->Init(reward);
}

void UiController::OpenUIRace() {
    UIRace->Init();
    UIRace->Show(true, true);
}

void UiController::OpenPiggyBank() {
    UiPiggyBank->Init();
    UiPiggyBank->Show(true, true);
    // Runs at every call, so reopening the bank is logged again.
    Analytics::LogShowPiggyBank();
}

void UiController::OpenUIPiggyEarn(int amount) {
    UiPiggyEarn->Init(amount);
    UiPiggyEarn->Show(true, true);
}

void UiController::OpenUiProfile() {
    UiProfile->Init();
    UiProfile->Show(true, true);
}

void UiController::OpenUiTopChart() {
    // As for the skin shop, the tab event goes out before the page is built or initialised.
    EventBroker::Instance()->EmitOpenUITask(TaskType::Ranking);
    UiTopChart->Init();
    UiTopChart->Show(true, true);
}

void UiController::OpenMapSelect() {
    MapSelectUI->Open();
}

} // namespace game
