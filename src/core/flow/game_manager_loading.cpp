#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/flow/scene_swapper.h"
#include "core/sound/sound_manager.h"
#include "core/states/game_fsm.h"
#include "core/statistics/statistic.h"
#include "economy/lives/lives_helper.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

constexpr std::string_view kLevelKeyPrefix = "Level";

size_t ChosenCampaign(size_t count) {
    const auto index = static_cast<size_t>(Constants::STAGE_DATA_CONFIG());
    return index < count ? index : 0;
}

} // namespace

const StageData& GameManager::StageData() const {
    return stageData.at(ChosenCampaign(stageData.size()));
}

void GameManager::SetStageData(game::StageData list) {
    stageData.at(ChosenCampaign(stageData.size())) = std::move(list);
}

const Stage& GameManager::StageOf(int displayedLevel) const {
    return StageData().Stages.at(StageData().PositionOf(displayedLevel));
}

int GameManager::GetLoopStageIndex() const {
    return StageData().LoopStageNumber(StageData::DisplayStage());
}

void GameManager::SetCurrentStage(int displayStage) {
    if (StageData::DisplayStage() >= displayStage) StageData::SetCurrentStageIndex(displayStage - 1);
    levelPassInStage = 0;
}

void GameManager::LoadStage(bool isShowLoading) {
    if (SettleLives() && LivesHelper::Lives() == 0) isAutoStart = false;
    if (gameMode == GameMode::Campain) SettleWinStreak();
    // Leaving a side mode, by a win or a loss, brings the lobby back to the campaign at once.
    modeLeft = std::exchange(gameMode, GameMode::Campain);

    const int level = StageData::DisplayStage();
    if (level > StageData().Count()) StageData::SetCurrentStageIndex(StageData().PositionOf(level));
    LoadStage(StageOf(level), isShowLoading);
    isCampaignStage = true;
}

void GameManager::LoadStage(const Stage& stage, bool isShowLoading) {
    Statistic::ResetAll();
    currentStage = stage;
    isCampaignStage = false;
    levelPassInStage = 0;
    if (isShowLoading) OpenLoading(true);
    LoadLevel();
}

void GameManager::LoadLevel() {
    ++playTimes;
    currentLevelManager = nullptr;
    // A won stage leaves the position past its end: loading again means playing it again.
    if (levelPassInStage >= std::ssize(currentStage.Levels)) levelPassInStage = 0;
    dataLevel.level = currentStage.Levels.at(levelPassInStage);
    dataLevel.displayLevel = StageData::DisplayStage();

    LogInfo("<color=blue>LEVEL: Load LEVEL {}</color>", dataLevel.level);
    std::string key = fmt::format("{}{}", kLevelKeyPrefix, dataLevel.level);
    if (unreadableKeys.contains(key)) {
        ShowLobbyWithoutLevel(std::move(key));
    } else {
        SwapScene(std::move(key));
    }
    EventBroker::Instance()->RemoveAllListeners();
    EventBroker::Instance()->EmitLoadNewLevelEvent();
    Statistic::ResetInScene();
}

void GameManager::LoadScene(std::string key) {
    OpenLoading(true);
    SwapScene(std::move(key));
}

void GameManager::RetryLoad() {
    unreadableKeys.erase(sceneKey);
    LoadScene(sceneKey);
}

void GameManager::GoHomeFromFailedLoad() {
    // Nothing was played, so nothing is charged or reported beyond what LoadStage settles.
    isAutoStart = false;
    if (isReplay) QuitReplay();
    // The lobby's own level may be the one that failed: loading it again would only fail again. Any other
    // scene, such as an arena, is asked for again the next time the player goes there.
    const std::string failed = sceneKey;
    unreadableKeys.insert(failed);
    LoadStage(true);
    if (sceneKey != failed) unreadableKeys.erase(failed);
}

void GameManager::ShowLobbyWithoutLevel(std::string key) {
    LogInfo("LEVEL: the lobby is shown without {}", key);
    sceneKey = std::move(key);
    currentLevelManager = nullptr;
    isLobbyWithoutLevel = true;
    isLevelLoading = true;
    SoundManager::Instance()->StopSound(SoundManager::GameSound::BGM);
    // The scene that was played, such as an arena's, goes as it would for a level.
    sceneSwapper->Clear([this] {
        OpenLoading(false);
        isLevelLoading = false;
        gameStateController->ChangeState(GameState::LOBBY);
    });
}

void GameManager::SwapScene(std::string key) {
    isLevelLoading = true;
    isLobbyWithoutLevel = false;
    SoundManager::Instance()->StopSound(SoundManager::GameSound::BGM);
    sceneKey = std::move(key);
    sceneSwapper->Swap(sceneKey, [this](const std::string& error) {
        // A level lifts the cover itself, on its first frame.
        if (error.empty() && sceneKey.starts_with(kLevelKeyPrefix)) return;
        OpenLoading(false);
        isLevelLoading = false;
        if (!error.empty()) OnLoadFailed.Raise(error);
    });
}

void GameManager::OnLevelFinishedLoading(LevelManager& levelManager) {
    if (sceneSwapper->IsSwapping()) return; // this level is already on its way out

    currentLevelManager = levelManager;
    if (levelPassInStage == 0) gameStateController->ChangeState(GameState::LOBBY);
    OpenLoading(false);
    isLevelLoading = false;
    EventBroker::Instance()->EmitFinishLoadLevelEvent();
    LogInfo("Finish loading!!!");
}

bool GameManager::IsIdleInLobby() const {
    // A town or a test scene is shown in the lobby's state too, but is played.
    return CurrentGameState() == GameState::LOBBY && !isLevelLoading && sceneKey.starts_with(kLevelKeyPrefix);
}

void GameManager::OpenLoading(bool isLoading) {
    uiController->OpenLoading(isLoading);
}

} // namespace game
