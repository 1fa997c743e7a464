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
    const bool isLevelMissing = game.IsLobbyWithoutLevel();
    if (!isLevelMissing && !game.CurrentLevelManager()) return false;
    LogInfo("<color=cyan>CONTENT: Load LEVEL NORMAL</color>");
    game.SetGameMode(GameMode::Campain);
    if (LivesHelper::Lives() <= 0 && !PlayerDataManager::IsImmortalTime()) {
        Screens().OpenPopupOutOfLives();
        return false;
    }
    Screens().OpenLoading(true);
    if (isLevelMissing) {
        // The level could not be read: it is asked for again, to start as soon as it is there, or to fail
        // with the same popup. Until then the lobby stays, to come back to if it fails.
        game.SetIsAutoStart(true);
        game.RetryLoad();
        return false;
    }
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
