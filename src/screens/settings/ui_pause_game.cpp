/*
 * Builds a popup with three stacked buttons and a close button, and turns taps into game flow.
 * Resume and the close button share one handler that resumes the game and closes the popup; Home
 * and Retry close it without resuming and go on to the lose-lives popup.
 */
#include "screens/settings/ui_pause_game.h"

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {

UIPauseGame::UIPauseGame() {
    Panel& board = BuildPopup("PAUSE", {820, 780});
    backButton = CloseBtn = board.AddCloseButton("CloseBtn");
    auto& buttons = AddChild<ColumnLayout>(board, "buttons", 44).At(0, -20);
    ResumeBtn = AddChild<SlabButton>(buttons, "ResumeBtn", "Resume", palette::kConfirm, "glyphs/play");
    RetryBtn = AddChild<SlabButton>(buttons, "RetryBtn", "Retry", palette::kNeutral, "glyphs/retry");
    HomeBtn = AddChild<SlabButton>(buttons, "HomeBtn", "Home", palette::kWarning, "glyphs/home");
}

void UIPauseGame::OnStart() {
    HomeBtn->onClick.Add(this, &UIPauseGame::Home);
    RetryBtn->onClick.Add(this, &UIPauseGame::Retry);
    ResumeBtn->onClick.Add(this, &UIPauseGame::Resume);
    CloseBtn->onClick.Add(this, &UIPauseGame::Resume);
}

void UIPauseGame::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // Decided again at every showing, because the same popup serves different game modes; outside
    // Campain the retry button is hidden.
    if (isShown) RetryBtn->object.SetActive(GameManager::Instance()->GameMode() == GameMode::Campain);
}

void UIPauseGame::Resume() {
    SoundManager::Instance()->PlaySoundButton();
    GameManager::Instance()->Resume();
    OnBackPressed();
}

void UIPauseGame::Home() {
    OnBackPressed();
    SoundManager::Instance()->PlaySoundButton();
    Screens().OpenPopupLoseLives(nullptr);
}

void UIPauseGame::Retry() {
    SoundManager::Instance()->PlaySoundButton();
    OnBackPressed();
    // Set before the popup opens. Home opens the same popup with the same argument but leaves this
    // flag alone.
    GameManager::Instance()->SetIsAutoStart(true);
    Screens().OpenPopupLoseLives(nullptr);
}

} // namespace game
