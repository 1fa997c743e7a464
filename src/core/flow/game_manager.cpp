/*
 * Brings the game up and drives it frame by frame. OnCreate prepares the saved managers, restores
 * the stored record and settles a level left unfinished; OnStart then decides whether to skip the
 * lobby, loads the first stage and starts the ad timers. After that the update methods pass each
 * frame to the state machine, but only while a level manager is present.
 */
#include "core/flow/game_manager.h"

#include "core/config/constants.h"
#include "core/flow/level_manager.h"
#include "core/flow/scene_swapper.h"
#include "core/player/player_data_manager.h"
#include "core/sound/vibration_uti.h"
#include "core/states/game_fsm.h"
#include "core/statistics/statistic.h"
#include "core/util/debug_custom.h"
#include "core/util/saturate.h"
#include "economy/race/level_race.h"
#include "modes/character/stats.h"
#include "progression/daily_reward/daily_reward_manager.h"
#include "progression/level_reward/level_reward_manager.h"
#include "progression/weekly_quest/weekly_quest_manager.h"
#include "progression/win_streak/win_streak_helper.h"
#include "screens/router/ui_controller.h"
#include "services/ads/pellino_ad_manager.h"

namespace game {
namespace {

Ref<GameManager> instance;

} // namespace

GameManager::GameManager()
    : gameStateController(std::make_unique<GameFSM>(*this)), sceneSwapper(std::make_unique<SceneSwapper>()) {
    // Set in the constructor, so Instance() already works while the main scene is still filling in
    // the references.
    instance = this;
    // Last of the main scene: its first frame loads a level, and by then everybody must be listening.
    startOrder = 1000;
}

GameManager::~GameManager() = default;

GameManager* GameManager::Instance() {
    return instance;
}

void GameManager::OnCreate() {
    VibrationUti::Init();
    Statistic::Init();
    InitSavedManagers();
    Time::SetTargetFrameRate(60);
    Stats() = PlayerDataManager::GetStats();
    // UpdateDataLevel returns the record it was given, so this assignment is what restores the one
    // in memory.
    dataLevel = UpdateDataLevel(PlayerDataManager::GetDataLevel());

    // Closing the game in the middle of a campaign level is no way round losing it.
    SettleLives();
    if (WinStreakHelper::CanShowInLobby()) SettleWinStreak();
}

void GameManager::InitSavedManagers() {
    // All three managers and the win streak read their data before any Init runs, so an Init may
    // rely on another manager's data.
    levelRewardManager->InitData();
    dailyRewardManager->InitData();
    weeklyQuestManager->InitData();
    WinStreakHelper::InitData();
    levelRewardManager->Init();
    dailyRewardManager->Init();
    weeklyQuestManager->Init();
}

void GameManager::OnStart() {
    PellinoAdManager::LoadBannerAds(false);
    cappingSale = KestalRemoteConfig::GetIntConfig("capping_sale", 150);
    cappingSaleEndgame = KestalRemoteConfig::GetIntConfig("capping_sale_endgame", 300);

    const int earlierRuns = PlayerDataManager::GetPlayTimes();
    // Only a first run that is still on displayed level 1 goes straight into play. The count is
    // read before it is raised below, and LoadStage may still clear the flag when no lives are
    // left.
    isAutoStart = earlierRuns <= 0 && StageData::DisplayStage() == 1;
    PlayerDataManager::SetPlayTimes(SaturatingAdd(earlierRuns, 1));

    SeedSpecialLevel();
    // Must precede LoadStage: a replay cut short by the end of the last run left the stage index
    // on an old stage.
    QuitReplay();
    LoadStage(true);
    // LoadLevel calls RemoveAllListeners on the event broker, so listeners added by these Init
    // calls have to come after the load.
    uiController->Init();
    LevelRace::Init();
    // Starting the clocks now holds paced ads back for one full window after launch.
    cappedTime = cappedTimeSale = Clock::Now();
    // The load above already counted itself; the reset makes the count start after the first
    // level.
    playTimes = 0;
}

void GameManager::SeedSpecialLevel() {
    const int level = StageData::DisplayStage();
    if (PlayerDataManager::HasLevelSpecial() || level >= Constants::MAX_VALUE_SPECIAL) return;
    // Finds the first step strictly above the current level. Were the start 10 and the step 5,
    // level 12 would give 15 and level 15 would give 20.
    int special = Constants::START_SPECIAL;
    while (special <= level) special += Constants::STEP_SPECIAL;
    PlayerDataManager::SetLevelSpecial(special);
}

void GameManager::OnUpdate() {
    if (currentLevelManager) gameStateController->Update();
    // The lobby's drawing and its warm-ups free what they use in the idle frames, where no level load comes
    // to hand it back.
    idleHandBack.Update(Time::UnscaledElapsed(), IsIdleInLobby());
}

void GameManager::OnLateUpdate() {
    if (currentLevelManager) gameStateController->LateUpdate();
}

void GameManager::OnFixedUpdate() {
    if (currentLevelManager) gameStateController->FixedUpdate();
}

LevelManager* GameManager::CurrentLevelManager() const {
    // A null here is logged as an error, so code that expects a missing level, such as OnUpdate,
    // tests the field instead.
    if (!currentLevelManager) {
        DebugCustom::LogError("Level {} does not have a LevelManager or Level has not been loaded!",
                              dataLevel.level);
    }
    return currentLevelManager;
}

GameState GameManager::CurrentGameState() const {
    return gameStateController->CurrentGameState();
}

bool GameManager::IsShowFullLobby() const {
    return !isBackFromLevel || StageData::DisplayStage() >= Constants::LEVEL_BACK_HOME();
}

DataLevel GameManager::UpdateDataLevel(const game::DataLevel& record) {
    // A record with a bonus count of 0 or more is returned but not saved.
    if (record.levelCountToBonus < 0) PlayerDataManager::SetDataLevel(record);
    return record;
}

Stats& GameManager::Stats() {
    static game::Stats stats;
    return stats;
}

void GameManager::ToggleMusic(bool isOn) {
    PlayerDataManager::SetMusicSetting(isOn);
}

void GameManager::ToggleSound(bool isOn) {
    PlayerDataManager::SetSoundSetting(isOn);
}

void GameManager::SpawnEffWin(const Object& target) {
    const Vec3 position = target.Position() + Vec3(0, 8, 8);
    // Switching the object off and on again restarts an effect that is still showing from an
    // earlier win.
    if (effWin) {
        effWin->SetActive(false);
        effWin->SetPosition(position).SetActive(true);
    } else if (effWinTemplate) {
        Instantiate(*effWinTemplate).SetPosition(position);
    }
}

} // namespace game
