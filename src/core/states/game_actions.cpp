/*
 * Carries out what happens as the game enters, stays in and leaves its states, from the lobby
 * through countdown and play to the result. The actions mostly drive the screens, the sound and
 * the event broker, in an order that matters. A state can be entered again with the same action
 * object, so OnEnter resets counters and OnExit takes back handlers. Work that outlasts a call,
 * such as the slide between levels or the result screens, runs on gameManager.
 */
#include "core/states/game_actions.h"

#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/scene/camera_controller.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration_uti.h"
#include "core/states/game_fsm.h"
#include "core/statistics/statistic.h"
#include "economy/lives/popup_lose_lives.h"
#include "engine/ui/button.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "puzzle/boosters/canvas_button_booster.h"
#include "puzzle/progress/popup_hard_level.h"
#include "screens/level_info/ui_level_info.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"
#include "screens/settings/ui_setting.h"
#include "screens/win/adlib.h"
#include "services/ads/pellino_ad_manager.h"

namespace game {
namespace {

constexpr int kPraiseCount = 7;
// Both the length given to the praise and the time ShowResult waits before the win screen, so that
// one follows the other.
constexpr float kPraiseSeconds = 2;
constexpr float kHardNoticeSeconds = 6;

void ShowLevelBar(bool isShown) {
    Screens().LevelInfoDisplay->Show(isShown);
}

void Praise() {
    Screens().Adlib->Play(Random::Shared().Range(0, kPraiseCount), kPraiseSeconds);
}

} // namespace

void LobbyAction::OnEnter() {
    SoundManager::Instance()->PlayFxSound(SoundManager::GameSound::Lobby);
    SetupDoneCam();
    Screens().CanvasInteractor->SetActive(true);
    ShowLevelBar(false);
    EventBroker::Instance()->EmitEnterLobbyState();
}

void LobbyAction::OnExit() {
    SoundManager::Instance()->StopSound(SoundManager::GameSound::Lobby);
    Screens().UiMainLobby->OnBackPressed();
    EventBroker::Instance()->EmitExitLobbyState();
}

void LobbyAction::SetupDoneCam() {
    Screens().UiMainLobby->ActiveMainLobby();
}

void PreStartAction::OnEnter() {
    SoundManager::Instance()->PlayFxSound(SoundManager::GameSound::BGM);
    Screens().CanvasInteractor->SetActive(true);
    // Set on each entry, since the last countdown left it below zero.
    timeCountDownLeft = timeCountDown;
}

void PreStartAction::OnUpdate() {
    timeCountDownLeft -= Time::Delta();
    if (timeCountDownLeft < 0) gameManager.GameStateController().ChangeState(GameState::IN_GAME);
}

void ReviveAction::OnEnter() {
    Screens().CanvasButtonBooster->EnableBooster();
    // Starts the level music and a fresh countdown, as before a first start.
    PreStartAction::OnEnter();
    if (LevelManager* level = gameManager.CurrentLevelManager()) level->Revive();
}

void IngameAction::OnEnter() {
    PellinoAdManager::LoadBannerAds(false);
    // An arena round has boosters of its own.
    if (gameManager.GameMode() == GameMode::Arena) {
        Screens().CanvasButtonBooster->Show(false);
    } else {
        Screens().CanvasButtonBooster->Init();
        Screens().CanvasButtonBooster->EnableBooster();
    }
    ShowLevelBar(true);
    Screens().UiMainLobby->SetTextLevel(LevelLabel());
    gameManager.LoadBannerAds();
    gameManager.SetIsPause(false);
    // Changes nothing if the countdown state already started a level track, so the music runs on
    // into play.
    SoundManager::Instance()->PlayFxSound(SoundManager::GameSound::BGM);

    const int level = StageData::DisplayStage();
    const GameMode mode = gameManager.GameMode();
    const bool canReplay = mode == GameMode::Campain || mode == GameMode::Special;
    // Both handlers are registered under this, the key by which OnExit removes them. Left in
    // place, they would pile up with each entry.
    Screens().PauseButton->onClick.Add(this, &IngameAction::PauseGame);
    Screens().ReplayButton->onClick.Add(this, &IngameAction::Replay);
    // An arena is entered from the lobby, so its round always has the way back there.
    Screens().PauseButton->object.SetActive(level >= Constants::LEVEL_BACK_HOME() || mode == GameMode::Arena);
    Screens().ReplayButton->object.SetActive(canReplay && level != 1);

    EventBroker::Instance()->EmitEnterIngameState();
}

std::string IngameAction::LevelLabel() const {
    if (gameManager.GameMode() != GameMode::Campain) return "CHALLENGE";
    // A replay shows the stage being replayed, whose index counts from 0, so index 4 gives LEVEL
    // 5. Otherwise the label shows the stage from DisplayStage.
    return fmt::format("LEVEL {}", gameManager.IsReplay() ? StageData::GetCurrentStageIndex() + 1
                                                          : StageData::DisplayStage());
}

void IngameAction::OnUpdate() {
    if (gameManager.IsPause() || Screens().IsLessonShown()) return;
    // Play time counts just while the board is in view, but the update event goes out either way.
    // A pause or a lesson holds back both.
    if (gameManager.IsBoardInView()) Statistic::CountSecondsInPlay(Time::Delta());
    EventBroker::Instance()->EmitUpdateIngameState();
}

void IngameAction::OnExit() {
    for (Button* button : {Screens().PauseButton, Screens().ReplayButton}) {
        button->object.SetActive(false);
        button->onClick.Remove(this);
    }
    SoundManager::Instance()->StopSound(SoundManager::GameSound::BGM);
    Screens().CanvasButtonBooster->DisableBooster();
    EventBroker::Instance()->EmitExitIngameState();
}

void IngameAction::PauseGame() {
    gameManager.Pause();
    Screens().UIPauseIngame->Open(true);
}

void IngameAction::Replay() {
    SoundManager::Instance()->PlaySoundRoundLost();
    Screens().PopupLoseLives->Init(nullptr, false);
}

void MidgameAction::OnEnter() {
    VibrationUti::Vibrate(120);
    Praise();
    ShowLevelBar(false);
    SoundManager::Instance()->PlayAudioWinMidgame();
    // With the old flag still set, a second visit would load no level.
    isLoadingNextLevel = false;
    currentTime = 0;
}

void MidgameAction::OnUpdate() {
    currentTime += Time::Delta();
    // The time is tested first, so the flag is set on the first frame that reaches DURATION. It is
    // needed because this state goes on updating while the camera slides out, and would otherwise
    // ask for the level again on each frame.
    if (currentTime >= DURATION && !std::exchange(isLoadingNextLevel, true)) LoadNextLevel();
}

void MidgameAction::OnExit() {
    ShowLevelBar(true);
}

// The old board slides out first, and the level is swapped after kSlideSeconds, when that move has
// had its time. The wait is unscaled, so it does not depend on the game's clock.
void MidgameAction::LoadNextLevel() {
    gameManager.SetIsAutoStart(true);
    gameManager.MainCamera()->MoveOutLevel();
    gameManager.AfterUnscaled(CameraController::kSlideSeconds, [this] {
        gameManager.LoadLevel();
        gameManager.MainCamera()->MoveInLevel();
        using enum PopupHardLevel::LevelType;
        // Read after LoadLevel: a count of 1 gives HARD, and any other gives SUPER_HARD.
        Screens().PopupHardLevel->Play(gameManager.LevelPassInStage() == 1 ? HARD : SUPER_HARD,
                                       kHardNoticeSeconds);
    });
}

void EndgameAction::OnEnter() {
    Screens().CanvasInteractor->SetActive(false);
    ShowLevelBar(false);
    // Stored before ShowResult starts, because that routine spans several frames and must go by
    // the mode of the round that ended.
    gameMode = gameManager.GameMode();
    gameManager.StartRoutine(ShowResult());
    VibrationUti::Vibrate(180);
    // Needs a level with a settled result, as NotDecided throws.
    SoundManager::Instance()->PlayFxSound(gameManager.CurrentLevelManager()->Result());
    EventBroker::Instance()->EmitEnterEndgameState();
}

Routine EndgameAction::ShowResult() {
    // Lets OnEnter finish its sound and event before a result screen opens. The level is looked up
    // again afterwards; if it is gone, the result is NotDecided and nothing is shown.
    co_await NextFrame();
    const LevelManager* level = gameManager.CurrentLevelManager();
    const LevelResult result = level ? level->Result() : LevelResult::NotDecided;
    if (result == LevelResult::Lose) {
        if (gameMode == GameMode::Arena) {
            EventBroker::Instance()->EmitDynamicEvent(kShowRoundResult);
        } else {
            Screens().OpenUiLose();
        }
    } else if (result == LevelResult::Win) {
        Praise();
        // Done before the wait, so the win flag is already set when the win screen opens. A replay
        // leaves it alone.
        if (gameMode == GameMode::Campain && !gameManager.IsReplay()) AnnounceCampaignWin();
        co_await UnscaledSeconds(kPraiseSeconds);
        OpenWinScreen();
        EventBroker::Instance()->EmitPlayerWin(gameMode);
    }
}

void EndgameAction::AnnounceCampaignWin() {
    Statistic::SetField(Statistic::ShowUIWin, 1);
    if (BattlePassHelper::CheckParticipateStatus() && BattlePassHelper::GetUnlockBattlePass()) {
        Screens().OpenPopupBattlePassEndgame();
    }
}

void EndgameAction::OpenWinScreen() {
    switch (gameMode) {
        case GameMode::Campain:
            return Screens().OpenUiWin(Constants::GOLD_WIN);
        case GameMode::Special:
            return Screens().OpenUiWin(Constants::GOLD_WIN_SPECIAL);
        case GameMode::Challenge:
            return Screens().OpenUIWinChallenge();
        case GameMode::Daily:
            return Screens().OpenUIWinDailyChallenge();
        case GameMode::Arena:
            // The round's leaderboard pays by place, and is the whole of what an arena pays.
            return EventBroker::Instance()->EmitDynamicEvent(kShowRoundResult);
    }
}

} // namespace game
