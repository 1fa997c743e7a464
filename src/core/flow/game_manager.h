#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/flow/data_level.h"
#include "core/flow/stage_data.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "platform/memory.h"

namespace engine {
struct Template;
}

namespace game {

class CameraConfig;
class CameraController;
class DailyRewardManager;
class GameFSM;
class IapController;
class LevelManager;
class LevelRewardManager;
class PlayerNavigation;
class SceneSwapper;
class Stats;
class SuggestionBooster;
class UiController;
class WeeklyQuestManager;

/// Drives the game: chooses the stage, loads its levels beside the main scene, runs the state machine while
/// one is loaded, and routes each result.
class GameManager : public Component {
public:
    GameManager();
    ~GameManager() override;
    /// Null until the main scene is built.
    static GameManager* Instance();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;

    // Set by the main scene.

    Ref<game::UiController> uiController;
    Ref<game::PlayerNavigation> playerNavigation;
    Ref<game::SuggestionBooster> suggestionBooster;
    Ref<CameraController> mainCamera;
    Ref<game::IapController> iap;
    Ref<LevelRewardManager> levelRewardManager;
    Ref<game::DailyRewardManager> dailyRewardManager;
    Ref<WeeklyQuestManager> weeklyQuestManager;
    std::shared_ptr<game::CameraConfig> CameraConfig;
    std::vector<game::StageData> stageData;
    game::StageData stageDataSpecial;
    const Template* effWinTemplate = nullptr;
    Ref<Object> effWin;

    Ref<game::UiController> UiController() const { return uiController; }
    Ref<game::PlayerNavigation> PlayerNavigation() const { return playerNavigation; }
    Ref<game::SuggestionBooster> SuggestionBooster() const { return suggestionBooster; }
    Ref<CameraController> MainCamera() const { return mainCamera; }
    Ref<game::IapController> IapController() const { return iap; }
    Ref<game::DailyRewardManager> DailyRewardManager() const { return dailyRewardManager; }

    // Stages and their loading (game_manager_loading.cpp).

    /// Charges for a campaign level that was left unfinished, then loads the displayed level's stage.
    void LoadStage(bool isShowLoading);
    /// Loads a stage of any mode from its first level. Set the mode and IsAutoStart first.
    void LoadStage(const Stage& stage, bool isShowLoading);
    /// Loads the level at LevelPassInStage. A load that is under way gives way to it.
    void LoadLevel();
    /// Puts another scene of the catalogue, such as the city, in the level's place until the next LoadLevel.
    void LoadScene(std::string key);
    /// Asks again for the level or scene that failed to load.
    void RetryLoad();
    /// Gives up the level or scene that failed to load, and loads the campaign's level under the lobby; if
    /// that is the one that failed, the lobby is shown without it, now and whenever it is come back to.
    void GoHomeFromFailedLoad();
    /// The lobby is shown without its level, which could not be read; playing asks for it again (RetryLoad).
    bool IsLobbyWithoutLevel() const { return isLobbyWithoutLevel; }
    void OnLevelFinishedLoading(LevelManager& levelManager);
    /// Points the stored stage index at a displayed level that the player has reached.
    void SetCurrentStage(int displayStage);
    /// The 1-based number of the stage that is played for a displayed level past the end of the list.
    int GetLoopStageIndex() const;

    /// The campaign that the remote value "stage_data" chooses.
    const game::StageData& StageData() const;
    void SetStageData(game::StageData list);
    /// The campaign's stage for a displayed level, within the list or past its end.
    const Stage& StageOf(int displayedLevel) const;
    const Stage& CurrentStage() const { return currentStage; }
    /// Which of the stage's levels is being played, from 0.
    int LevelPassInStage() const { return levelPassInStage; }
    /// The number of the level's file. What the player sees is StageData::DisplayStage.
    int CurrentLevel() const { return dataLevel.level; }
    /// Null while a level loads.
    LevelManager* CurrentLevelManager() const;
    bool IsLevelLoading() const { return isLevelLoading; }
    void SetIsLevelLoading(bool value) { isLevelLoading = value; }
    /// How many levels this run has loaded after its first.
    int PlayTimes() const { return playTimes; }

    /// A level or scene could not be loaded, and none is; the argument says why.
    Event<const std::string&> OnLoadFailed;

    // One attempt at a level (game_manager_attempt.cpp).

    void StartCurrentLevel();
    /// Whether the board can be seen and touched: no loading cover hides it, and the view is not sliding
    /// from one level of a stage to the next. The level's clock runs only then.
    bool IsBoardInView() const;
    void Pause();
    void Resume();
    void Revive();
    /// Spends a life and starts the same level again.
    void ReplayLevel();
    /// Gives the level up and goes back to the lobby.
    void QuitStage();
    void QuitReplay();
    /// Reports the run of campaign wins, and starts it again from 0.
    void EndPlayStreak();

    // Results (game_manager_results.cpp).

    /// Routes the result that the level manager holds.
    void EndCurrentLevel();
    void IncreaseStage();
    void SetStars();

    /// An attempt has ended. A loss raises it, and so does the retry or the quit that follows.
    Event<LevelResult> OnLevelEnd;

    // Ads and their pacing (game_manager_ads.cpp).

    /// The least seconds between interstitials for this player's segment.
    int CappingTimeWithSegmention() const;
    bool IsCapping() const;
    bool IsCappingShowSale() const;
    bool MayShowPacedInterstitial() const;
    /// Whether an interstitial was shown. This one is paced; ShowInterAds is not.
    bool ShowInterAdsEndGame(const std::string& placement);
    bool ShowInterAds(const std::string& placement);
    /// Tells the player when there is no video.
    void ShowAdsReward(std::function<void(int)> onRewarded, const std::string& placement,
                       bool isAutoLog = true);
    void LoadBannerAds();

    /// When the last paced ad was asked for, in local time.
    DateTime cappedTime;

    // State.

    GameFSM& GameStateController() const { return *gameStateController; }
    GameState CurrentGameState() const;
    game::GameMode GameMode() const { return gameMode; }
    void SetGameMode(game::GameMode mode) { gameMode = mode; }
    /// The mode of the stage that was played before the campaign's was loaded again. The lobby shows by it
    /// that the level it greets the player back from was a special one.
    game::GameMode ModeLeft() const { return modeLeft; }
    bool IsPause() const { return isPause; }
    void SetIsPause(bool value) { isPause = value; }
    /// Whether the next level starts as soon as it is loaded, instead of waiting under the lobby.
    bool IsAutoStart() const { return isAutoStart; }
    void SetIsAutoStart(bool value) { isAutoStart = value; }
    /// Whether a level that was already passed is being played again.
    bool IsReplay() const { return isReplay; }
    void SetIsReplay(bool value);
    /// Whether the lobby was reached from a level rather than from the start of the run.
    bool IsBackFromLevel() const { return isBackFromLevel; }
    void SetIsBackFromLevel(bool value) { isBackFromLevel = value; }
    bool IsGoHome() const { return isGoHome; }
    void SetIsGoHome(bool value) { isGoHome = value; }
    /// Between a new player's first levels the lobby shows little more than the play button.
    bool IsShowFullLobby() const;

    game::DataLevel& DataLevel() { return dataLevel; }
    game::DataLevel UpdateDataLevel(const game::DataLevel& record);
    /// The character's upgrades, as read at the start of the run.
    static game::Stats& Stats();

    void ToggleMusic(bool isOn);
    void ToggleSound(bool isOn);
    /// Shows the win effect above and behind an object.
    void SpawnEffWin(const Object& target);

private:
    void InitSavedManagers();
    void SeedSpecialLevel();
    /// Takes a life, unless lives are unlimited.
    static void TakeLife();
    /// Charges for a campaign level that was started and not won; returns whether there was one.
    static bool SettleLives();
    /// Likewise breaks the win streak.
    static void SettleWinStreak();
    void OpenLoading(bool isLoading);
    void SwapScene(std::string key);
    void ShowLobbyWithoutLevel(std::string key);
    void BeginCampaignAttempt();
    void ReportLoss();
    void ReportQuit();
    void ReportSideModeWin();
    void ReportCampaignWin();
    /// Adds one to the attempts at the current level of the mode being played, and returns them.
    int CountAttempt();
    /// In the lobby of a level, with nothing loading.
    bool IsIdleInLobby() const;

    std::unique_ptr<GameFSM> gameStateController;
    std::unique_ptr<SceneSwapper> sceneSwapper;
    platform::IdleHandBack idleHandBack;
    std::string sceneKey;
    /// The lobby's levels that could not be read and were given up by the way home. The lobby is shown
    /// without such a level, however it is come back to, until the player asks for it again.
    std::set<std::string, std::less<>> unreadableKeys;
    Ref<LevelManager> currentLevelManager;
    Stage currentStage;
    int levelPassInStage = 0;
    int playTimes = 0;
    game::DataLevel dataLevel;
    game::GameMode gameMode = game::GameMode::Campain;
    game::GameMode modeLeft = game::GameMode::Campain;
    /// The loaded stage is the campaign's, whatever mode was played before it.
    bool isCampaignStage = false;
    bool isReplay = false;
    bool isAutoStart = false;
    bool isLevelLoading = false;
    bool isLobbyWithoutLevel = false;
    bool isPause = false;
    bool isBackFromLevel = false;
    bool isGoHome = true;

    DateTime cappedTimeSale;
    int cappingSale = 0;        // seconds
    int cappingSaleEndgame = 0; // seconds
};

} // namespace game
