/*
 * Settles the end of a level: moves the game to its next state, reports the result and, after a
 * campaign win, advances the player and banks the stars. EndCurrentLevel drives the rest by
 * result, mode and replay. Order matters, because the helpers share the saved displayed level:
 * after a first win IncreaseStage runs before ReportCampaignWin and SetStars, which take the level
 * just won as the displayed level minus one.
 */
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/player/player_data_manager.h"
#include "core/states/game_fsm.h"
#include "core/statistics/statistic.h"
#include "core/util/saturate.h"
#include "economy/lives/lives_helper.h"
#include "economy/profile/profile_helper.h"
#include "platform/services/analytics.h"
#include "progression/combo_dash/liveops_challenge_helper.h"
#include "progression/win_streak/win_streak_helper.h"
#include "services/ads/player_segmentation.h"
#include "services/analytics/analytics.h"

namespace game {
namespace {

// Inclusive: winning level 50 still sends level_complete_50, while 51 sends no such event.
constexpr int kLastAttributedLevel = 50;

// These two run in the frame of the win, so that no saved state has the level won and its life still owed.

void SettleSpecialWin() {
    LivesHelper::SetIsReliable(true);
    if (StageData::DisplayStage() >= WinStreakHelper::START_STREAK())
        WinStreakHelper::SetWinStreakReliable(true);
}

// Runs after IncreaseStage, so the streak's threshold is compared with the level now reached: with
// a threshold of 10, winning level 9 already counts.
void SettleCampaignWin() {
    LivesHelper::SetIsReliable(true);
    PlayerDataManager::SetStreakPlayerPlayGame(
        SaturatingAdd(PlayerDataManager::GetStreakPlayerPlayGame(), 1));
    if (WinStreakHelper::CanShowInLobby() && StageData::DisplayStage() >= WinStreakHelper::START_STREAK()) {
        WinStreakHelper::SetWinStreakLength(SaturatingAdd(WinStreakHelper::GetWinStreakLength(), 1));
        WinStreakHelper::SetWinStreakReliable(true);
    }
}

} // namespace

void GameManager::EndCurrentLevel() {
    const LevelResult result = currentLevelManager->Result();
    // A loss ends the test before the increment, so wins alone move the counter. In a stage of two
    // levels the first win makes it 1 and leads to MID_GAME; the second makes it 2 and goes on to
    // the end of the stage.
    if (result == LevelResult::Win && ++levelPassInStage < std::ssize(currentStage.Levels)) {
        OnLevelEnd.Raise(result);
        gameStateController->ChangeState(GameState::MID_GAME);
        return;
    }

    gameStateController->ChangeState(GameState::END_GAME);
    OnLevelEnd.Raise(result);
    // Daily levels stop after the state change and the event, so the attempt counters, the
    // campaign's stage and the stars stay untouched.
    if (gameMode == GameMode::Daily) return;

    if (result != LevelResult::Win) {
        ReportLoss();
    } else if (gameMode != GameMode::Campain) {
        ReportSideModeWin();
        if (gameMode == GameMode::Special) SettleSpecialWin();
    } else {
        // Stored before IncreaseStage moves the stage index; SetStars reads it back to find the
        // level of a replay.
        Statistic::SetField(Statistic::ReplayLevelIndex, StageData::GetCurrentStageIndex(),
                            Statistic::Mode::Global);
        // Stars that were never stored are made up from the levels won before this one.
        ProfileHelper::InitLevelScore();
        if (isReplay) {
            Analytics::LogReplayWin(StageData::GetCurrentStageIndex() + 1);
        } else {
            IncreaseStage();
            ReportCampaignWin();
            SettleCampaignWin();
        }
        SetStars();
    }
}

// Adds this attempt to the mode's saved count and returns the new count. A negative stored value
// counts as none, so the result is at least 1 and callers can divide by it: two losses and then a
// win give 3, a win rate of one third.
int GameManager::CountAttempt() {
    const int attempts = SaturatingAdd(std::max(PlayerDataManager::GetNumberPlayLevel(gameMode), 0), 1);
    PlayerDataManager::SetNumberPlayLevel(attempts, gameMode);
    LogInfo("number play------- {}--DisplayStage {}", attempts, StageData::DisplayStage());
    return attempts;
}

void GameManager::ReportLoss() {
    if (isReplay) {
        Analytics::LogReplayLose(StageData::GetCurrentStageIndex() + 1);
        return;
    }
    // Losses of every mode are reported as the campaign's.
    Analytics::LogEndGameLose(StageData::DisplayStage(), GameMode::Campain);
    // Counted under the mode that was played, although the report above names the campaign. A lost
    // replay is not counted.
    CountAttempt();
}

void GameManager::ReportSideModeWin() {
    const float winRate = 1.0f / CountAttempt();
    int level = StageData::DisplayStage();
    if (gameMode == GameMode::Challenge) {
        // Three steps a day, through twelve levels.
        level = LiveopsChallengeHelper::StageIndexOf(LiveopsChallengeHelper::GetChallengeProgressIndex(), 12);
    }
    Analytics::LogEndGameWin(level, winRate, gameMode);
    PlayerDataManager::SetNumberPlayLevel(0, gameMode);
}

void GameManager::ReportCampaignWin() {
    const int levelWon = StageData::DisplayStage() - 1;
    const float winRate = 1.0f / CountAttempt();
    LogInfo("FirstWin ---- {}", winRate);
    Analytics::LogEndGameWin(levelWon, winRate, gameMode);
    Analytics::LogFirstWin(levelWon, winRate, gameMode);
    PlayerDataManager::SetNumberPlayLevel(0, gameMode);

    Analytics::SetPlayerSegmentation(EnumName(PlayerSegmentation::GetPlayerType()));
    Analytics::SetLevelReach(std::to_string(levelWon + 1));
    if (levelWon <= kLastAttributedLevel) {
        platform::Attribution().SendEvent(fmt::format("level_complete_{}", levelWon),
                                          {{"level_complete", "level_complete"}});
    }
}

// Replaces currentStage and its level counter, so whatever needs the finished stage must run
// before this.
void GameManager::IncreaseStage() {
    const int next = StageData::DisplayStage() + 1;
    StageData::SetDisplayStage(next);
    StageData::SetCurrentStageIndex(StageData().PositionOf(next));
    currentStage = StageOf(next);
    levelPassInStage = 0;
}

void GameManager::SetStars() {
    const int stars = Statistic::GetField(Statistic::StarInStage);
    // Past the end of the list the stage index names an old level, whose stars must stay as they are.
    const int level =
        isReplay ? Statistic::GetField(Statistic::ReplayLevelIndex) + 1 : StageData::DisplayStage() - 1;
    // A replay adds what it improves on the level's stored stars, so that the total stays their sum.
    const int gained = isReplay ? stars - ProfileHelper::GetLevelScore(level) : stars;
    // With 2 stars stored, a replay worth 3 adds 1 to the totals, and one worth 2 or less changes
    // nothing. A first win goes on even with no stars.
    if (isReplay && gained <= 0) return;

    ProfileHelper::SetLevelScore(level, stars);
    Statistic::SetField(Statistic::Star, gained, Statistic::Mode::Global);
    ProfileHelper::SetOverallScore(SaturatingAdd(ProfileHelper::GetOverallScore(), gained));
    ProfileHelper::SetWeekScore(SaturatingAdd(ProfileHelper::GetWeekScore(), gained));
}

} // namespace game
