/*
 * Carries one attempt at a level from its start through pause, revive and replay to quitting.
 * Starting a campaign level marks lives and win streak as unsettled in LivesHelper and
 * WinStreakHelper; the Settle methods later charge for that mark and clear it, so an attempt is
 * charged once however often they run. Replay state is kept both in memory and in the preferences,
 * so that the next run can undo it.
 */
#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/player/player_data_manager.h"
#include "core/scene/camera_controller.h"
#include "core/sound/sound_manager.h"
#include "core/states/game_fsm.h"
#include "core/statistics/statistic.h"
#include "economy/lives/lives_helper.h"
#include "platform/storage/preferences.h"
#include "progression/new_screws/popup_feature.h"
#include "progression/win_streak/win_streak_helper.h"
#include "screens/level_info/ui_level_info.h"
#include "screens/router/ui_controller.h"
#include "services/analytics/analytics.h"

namespace game {
namespace {

constexpr const char* kReplayKey = "IsReplay";

} // namespace

void GameManager::StartCurrentLevel() {
    if (!currentLevelManager) return;
    LogInfo("Start current level");
    // Before the level's own notices open. Whatever led here, a page or an invitation may still be open.
    if (CurrentGameState() == GameState::LOBBY) uiController->CloseLobbyScreens();
    // The campaign's stage was loaded in that mode, but a popup may have set another since.
    if (isCampaignStage) gameMode = GameMode::Campain;

    // The level is started before the change to IN_GAME, so the state machine enters play with a
    // level already under way.
    currentLevelManager->StartLevel();
    OpenLoading(false);
    // A later level of a stage does not pass through the lobby, which would have switched it on.
    uiController->CanvasInteractor->SetActive(true);
    // Tested after the mode was put right above; otherwise a campaign level could begin without
    // being marked as unsettled.
    if (gameMode == GameMode::Campain) BeginCampaignAttempt();
    if (gameMode == GameMode::Special && levelPassInStage == 0)
        EventBroker::Instance()->EmitDynamicEvent("play_level_special");
    gameStateController->ChangeState(GameState::IN_GAME);
}

bool GameManager::IsBoardInView() const {
    const bool isCovered = uiController && uiController->Loading && uiController->Loading->IsActive();
    return !isCovered && !(mainCamera && mainCamera->IsSliding());
}

void GameManager::BeginCampaignAttempt() {
    // False means that a charge is pending. It is set for each level of the stage, while the
    // notices below belong to the first level only.
    LivesHelper::SetIsReliable(false);
    WinStreakHelper::SetWinStreakReliable(false);
    if (levelPassInStage != 0) return;
    if (PopupFeature::IsDue()) uiController->PopupFeature->Init();
    EventBroker::Instance()->EmitHardLevel(StageOf(StageData::DisplayStage()).typeLevel == TypeLevel::Hard);
}

void GameManager::Pause() {
    isPause = true;
    Time::SetScale(0);
    uiController->CanvasInteractor->SetActive(false);
    SoundManager::Instance()->StopSound(SoundManager::GameSound::Footstep);
}

void GameManager::Resume() {
    isPause = false;
    Time::SetScale(1);
    // In these two states time runs again, but the canvas stays off because there is no board to
    // play on.
    if (CurrentGameState() == GameState::LOBBY || CurrentGameState() == GameState::END_GAME) return;
    uiController->CanvasInteractor->SetActive(true);
}

void GameManager::Revive() {
    gameStateController->ChangeState(GameState::REVIVE);
    EventBroker::Instance()->EmitReviveLevel();
}

void GameManager::ReplayLevel() {
    // Set before the load, so that the level starts at once instead of waiting under the lobby.
    isAutoStart = true;
    Time::SetScale(1);
    EndPlayStreak();
    OnLevelEnd.Raise(LevelResult::Lose);
    TakeLife();
    OpenLoading(true);
    // LoadLevel keeps the position in the stage. LoadStage would go back to the stage's first
    // level and could take a second life through SettleLives.
    LoadLevel();
}

void GameManager::QuitStage() {
    // Quitting from a pause would otherwise leave time stopped in the lobby.
    Time::SetScale(1);
    uiController->LevelInfoDisplay->Show(false);
    OnLevelEnd.Raise(LevelResult::Lose);

    if (gameMode != GameMode::Campain) {
        CountAttempt();
    } else {
        // Reported before QuitReplay and LoadStage, which change the stage index and reset the
        // statistics that the report uses. The life itself is taken in LoadStage, through
        // SettleLives.
        ReportQuit();
        WinStreakHelper::SetWinStreakLength(0);
    }

    if (isReplay && !isAutoStart) QuitReplay();
    gameMode = GameMode::Campain;
    LoadStage(true);
}

void GameManager::ReportQuit() {
    if (!isReplay) Statistic::SetField(Statistic::EndGame, static_cast<int>(ReasonLose::QUIT));
    Analytics::LogEndGameLose(StageData::DisplayStage(), GameMode::Campain);
    Analytics::LogQuitLevel(StageData::DisplayStage(), GameMode::Campain);
    EndPlayStreak();
    if (isReplay) {
        LogInfo("<color=red>lose replay</color>");
        // The index counts from 0, so index 4 is logged as stage 5. A lost replay is not counted
        // as an attempt and leaves the loss reason unset.
        Analytics::LogReplayLose(StageData::GetCurrentStageIndex() + 1);
    } else {
        CountAttempt();
    }
}

void GameManager::EndPlayStreak() {
    // Read before the reset below, so the log gets the length of the run that just ended.
    const int streak = PlayerDataManager::GetStreakPlayerPlayGame();
    Analytics::LogLoseStreak(streak, GameMode::Campain);
    PlayerDataManager::SetStreakPlayerPlayGame(0);
}

void GameManager::SetIsReplay(bool value) {
    isReplay = value;
    platform::Preferences::SetInt(kReplayKey, value);
}

void GameManager::QuitReplay() {
    // Reads the stored mark, not the field, because at the start of a run the field is false even
    // if the last run ended in a replay. Displayed level 12 gives stage index 11.
    if (platform::Preferences::GetInt(kReplayKey) == 1) SetCurrentStage(StageData::DisplayStage());
    SetIsReplay(false);
}

void GameManager::TakeLife() {
    if (!PlayerDataManager::IsImmortalTime()) LivesHelper::SetLives(LivesHelper::Lives() - 1);
}

bool GameManager::SettleLives() {
    // Returns true even when unlimited lives made the charge free: the result says that an attempt
    // was pending, not that a life was lost.
    if (LivesHelper::IsReliable()) return false;
    TakeLife();
    LivesHelper::SetIsReliable(true);
    return true;
}

void GameManager::SettleWinStreak() {
    // Without this test, each return to the campaign would wipe the streak, even after a level
    // that was settled.
    if (WinStreakHelper::GetWinStreakReliable()) return;
    WinStreakHelper::SetWinStreakLength(0);
    WinStreakHelper::SetWinStreakReliable(true);
}

} // namespace game
