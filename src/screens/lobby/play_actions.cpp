#include "screens/lobby/play_actions.h"

#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/lives/lives_helper.h"
#include "screens/router/ui_controller.h"
#include "services/notifications/notification_helper.h"

namespace game {

bool TryStartCampaignLevel() {
    GameManager& game = *GameManager::Instance();
    SoundManager::Instance()->PlaySoundStartPlay();
    // The level could not be read: it is asked for again, and fails with the same popup or comes under the
    // lobby.
    if (game.IsLobbyWithoutLevel()) {
        game.RetryLoad();
        return false;
    }
    if (!game.CurrentLevelManager()) return false;
    LogInfo("<color=cyan>CONTENT: Load LEVEL NORMAL</color>");
    game.SetGameMode(GameMode::Campain);
    if (LivesHelper::Lives() <= 0 && !PlayerDataManager::IsImmortalTime()) {
        Screens().OpenPopupOutOfLives();
        return false;
    }
    Screens().OpenLoading(true);
    game.StartCurrentLevel();
    return true;
}

void StartSideStage(const Stage& stage, GameMode mode) {
    GameManager& game = *GameManager::Instance();
    game.SetIsAutoStart(true);
    game.LoadStage(stage, true);
    game.SetGameMode(mode);
}

void ScheduleComebackReminders() {
    NotificationHelper::SendNotificationMessage(Message::CAMPAIGN_1_DAY, Clock::Now().AddDays(1));
    NotificationHelper::SendNotificationMessage(Message::CAMPAIGN_7_DAY, Clock::Today().AddDays(6.5));
}

void ScheduleNextLevelReminder() {
    if (LivesHelper::Lives() == LivesHelper::MAX_LIVES() || PlayerDataManager::IsImmortalTime())
        LivesHelper::InviteBackSoon();
}

} // namespace game
