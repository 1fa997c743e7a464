/*
 * Runs the race screen by showing one of three panels, chosen from the saved state of the race.
 * Button handlers change that state through LevelRace, then refresh the lobby's race button, and
 * either choose the panel again or close the screen. Opening the screen over a level pauses the
 * game, and the handlers that close it resume the game first.
 */
#include "economy/race/ui_race.h"

#include "core/flow/game_manager.h"
#include "core/rewards/reward_records.h"
#include "core/sound/sound_manager.h"
#include "economy/race/btn_race.h"
#include "economy/race/level_race.h"
#include "economy/race/race_panels.h"
#include "screens/kit/kit.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

void RefreshLobbyButton() {
    Screens().UiMainLobby->BtnRace()->Init();
}

} // namespace

UIRace::UIRace() {
    Panel& board = BuildPopup("LEVEL RACE", {980, 1520});
    board.ribbon.SetTone(palette::kWarning);
    panelStart = AddChild<PanelStart>(board, "panelStart").Stretch().Hidden();
    panelRace = AddChild<PanelRace>(board, "panelRace").Stretch().Hidden();
    panelFinish = AddChild<PanelFinish>(board, "panelFinish").Stretch().Hidden();
}

void UIRace::OnCreate() {
    panelStart->BtnJoin->onClick.Add(this, &UIRace::OnClickBtnJoin);
    panelStart->BtnNoThanks->onClick.Add(this, &UIRace::OnClickBtnNoThanks);
    // Home shares the handler of the refusal: it closes the screen and leaves the race running.
    panelRace->BtnHome->onClick.Add(this, &UIRace::OnClickBtnNoThanks);
    panelRace->BtnPlay->onClick.Add(this, &UIRace::OnClickBtnPlay);
    // The panel's clock running out chooses the panel again, which brings up the finish.
    panelRace->onTimeUp.Add(this, &UIRace::Init);
    panelFinish->BtnClaim->onClick.Add(this, &UIRace::OnClickBtnClaimReward);
    panelFinish->BtnEnd->onClick.Add(this, &UIRace::OnClickBtnEndrace);
}

void UIRace::Init() {
    const bool isJoined = LevelRace::CheckParticipateInRace();
    // Closing a race leaves its hours saved, so the time means something only while the player is
    // joined.
    const bool isOver = isJoined && LevelRace::IsTimeUp();
    panelStart->object.SetActive(!isJoined);
    panelRace->object.SetActive(isJoined && !isOver);
    panelFinish->object.SetActive(isOver);
    if (isOver) {
        panelFinish->Init();
        // Has to follow the panel's Init, which decides whether Claim or End is active.
        backButton = panelFinish->BtnClaim->object.IsActive() ? panelFinish->BtnClaim : panelFinish->BtnEnd;
    } else if (isJoined) {
        panelRace->Init();
        backButton = panelRace->BtnHome;
    } else {
        backButton = panelStart->BtnNoThanks;
    }
}

void UIRace::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    GameManager& game = *GameManager::Instance();
    if (isShown && (game.CurrentGameState() == GameState::IN_GAME || game.IsAutoStart())) game.Pause();
}

void UIRace::OnClickBtnJoin() {
    SoundManager::Instance()->PlaySoundButton();
    // Joining comes first, because the lobby button and Init are to pick up the new state.
    LevelRace::Join();
    RefreshLobbyButton();
    Init();
}

void UIRace::OnClickBtnNoThanks() {
    SoundManager::Instance()->PlaySoundButton();
    ResumeAndClose();
}

void UIRace::OnClickBtnPlay() {
    SoundManager::Instance()->PlaySoundButton();
    ResumeAndClose();
    // From the lobby this goes on to start play; over a level, resuming is enough.
    if (GameManager::Instance()->CurrentGameState() == GameState::LOBBY)
        Screens().UiMainLobby->OnClickBtnPlay();
}

void UIRace::OnClickBtnClaimReward() {
    // Claim ends the race and pays the gold itself, so the popup is opened with an amount already
    // added. A result of 0 skips the popup.
    if (const int prize = LevelRace::Claim()) {
        SoundManager::Instance()->PlayCoinBlastSound();
        Screens().OpenPopupRewardEndGame({.Type = TypeEquipment::COIN, .NumberCoinReplace = prize},
                                         TypeDialogReward::LUCKY_WHEEL);
    } else {
        SoundManager::Instance()->PlaySoundButton();
    }
    RefreshLobbyButton();
    ResumeAndClose();
}

void UIRace::OnClickBtnEndrace() {
    SoundManager::Instance()->PlaySoundButton();
    // Ends the race without paying; the button is shown when the prize is 0.
    LevelRace::Close();
    RefreshLobbyButton();
    ResumeAndClose();
}

void UIRace::ResumeAndClose() {
    GameManager::Instance()->Resume();
    OnBackPressed();
}

} // namespace game
