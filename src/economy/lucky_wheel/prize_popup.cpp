/*
 * Opens a prize's popup at once in the lobby, and otherwise leaves the opening to a one-time
 * listener for the next entry there.
 */
#include "economy/lucky_wheel/prize_popup.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "economy/lucky_wheel/data_lucky_wheel.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

void OpenInTheLobby(std::function<void()> open) {
    if (GameManager::Instance()->CurrentGameState() == GameState::LOBBY) return open();
    EventBroker::Instance()->OnEnterLobbyState.AddOnce(&Screens(), std::move(open));
}

} // namespace

void OpenPrizePopup(const RewardEndGame& reward) {
    // Looked up now and not when the popup opens, since the caller unlocks the skin right after
    // this call.
    const bool isNewSkin = !PlayerDataManager::GetUnlockSkin(reward.Type, reward.Id);
    // The reward is copied, because a delayed opening can outlive the reference.
    OpenInTheLobby([reward, isNewSkin] {
        Screens().OpenPopupRewardEndGame(reward, TypeDialogReward::LUCKY_WHEEL, isNewSkin);
    });
}

void OpenPrizePopup(const DataRewardLuckyWheel& reward) {
    OpenInTheLobby([reward] { Screens().OpenPopupRewardLucky(reward); });
}

} // namespace game
