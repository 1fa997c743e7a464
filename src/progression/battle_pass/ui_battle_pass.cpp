/*
 * Runs the battle pass screen: it fills the rows and the header from the saved progress, opens the
 * related popups and moves the player from an ended season to the current one. Init is the single
 * refresh, used after a claim, a purchase, an expired countdown or a reset. Its last step is
 * SettleEndedSeason, which may lead through ResetSeasonData back into Init. Show adds what belongs
 * to opening the screen: pausing a level, scrolling and greeting.
 */
#include "progression/battle_pass/ui_battle_pass.h"

#include "core/config/constants.h"
#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/ui_tweens.h"
#include "progression/battle_pass/battle_pass_data.h"
#include "progression/battle_pass/button_battle_pass.h"
#include "progression/battle_pass/popup_battle_pass_end_season.h"
#include "progression/battle_pass/popup_battle_pass_info.h"
#include "progression/battle_pass/popup_buy_battle_pass_premium.h"
#include "progression/battle_pass/ui_item_bank.h"
#include "progression/battle_pass/ui_item_milestone.h"
#include "screens/kit/kit.h"
#include "screens/lobby/player_navigation.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

using Pass = BattlePassHelper;

constexpr float kGreetingDelay = 0.66f; // s
// The progress block is 560 wide, so centred at -210 it ends at 70, clear of the purchase button,
// which starts at 130.
constexpr Vec2 kProgressBesideButton{-210, 58};

bool IsPremiumOnSale() {
    return !Pass::GetUnlockPremiumPath() && !Pass::CheckParticipateSeasonEnded();
}

void RefreshLobbyButton() {
    Screens().UiMainLobby->BtnBattlePass()->Init();
}

} // namespace

void UIBattlePass::OnCreate() {
    UICanvasPopup::OnCreate();
    btnBack->onClick.Add(this, &UIBattlePass::OnClickBtnBack);
    btnInfo->onClick.Add(this, &UIBattlePass::OnClickBtnInfo);
    btnBuyPremium->onClick.Add(this, &UIBattlePass::OnClickBtnBuyPremium);
    timeLeft->onExpired.Add(this, &UIBattlePass::Init);
}

void UIBattlePass::Init() {
    const BattlePassData& data = BattlePassData::Get();
    const bool hasEnded = Pass::CheckParticipateSeasonEnded();
    const int reached = data.ReachedMilestone();

    ShowBuyButton(IsPremiumOnSale());
    ShowProgress();
    UIItemBank->Init(reached == data.LastMilestone());
    // The rows were built one for each entry of Datas, so the last milestone must not lie beyond
    // the entries there were then.
    for (int i = 0; i <= data.LastMilestone(); ++i)
        itemMilestones[i]->Init(i, i <= reached && !hasEnded, data.Datas[i]);
    BattlePassEnd->SetActive(hasEnded);
    timeLeft->Refresh();
    // This comes last because it may reset the season and run Init again from within. Anything
    // after it would overwrite the new season's look with the values read above.
    SettleEndedSeason();
}

void UIBattlePass::ShowBuyButton(bool isShown) {
    btnBuyPremium->object.SetActive(isShown);
    // A slide still running would pull the block back to the middle after it was put beside the
    // button.
    sequenceCurrentProgress.Kill();
    if (isShown) {
        currentProgress->At(kProgressBesideButton);
    } else {
        const Vec2 middle{0, kProgressBesideButton.y};
        sequenceCurrentProgress = TweenAnchored(*currentProgress, middle, 0.3f).Unscaled();
    }
}

void UIBattlePass::ShowProgress() {
    const BattlePassData& data = BattlePassData::Get();
    const int reached = data.ReachedMilestone();
    const int next = std::min(reached + 1, data.LastMilestone());
    const int requirement = data.Datas[next].Requirement;
    // At the last milestone there is no next one, so the bar is shown full. This changes the saved
    // points, not just the display.
    if (reached == next) Pass::SetCurrentMilestoneProgress(requirement);

    progressCurrentMilstoneImg->SetCount(Pass::GetCurrentMilestoneProgress(), requirement);
    txtNextMilestone->SetText(std::to_string(next));
    // Each milestone is an equal part of the rail. With 10 as the last, 3 reached and the bar half
    // full, the fill is (0.5 + 3) / 10 = 0.35.
    progressImg->SetFillAmount((progressCurrentMilstoneImg->Value() + reached) / data.LastMilestone());
}

void UIBattlePass::SettleEndedSeason() {
    if (!Pass::CheckParticipateSeasonEnded()) return;
    if (!Pass::CheckShowPopupEndSeason()) {
        // Listening only before the popup is first built keeps it to one listener, however often
        // the season is settled.
        if (!PopupBattlePassEndSeason.IsBuilt())
            PopupBattlePassEndSeason->OnClaimReward.Add(this, &UIBattlePass::ResetSeasonData);
        // An offer that is still open would sell the premium path of a season that is over.
        if (popupBuyPremium.IsActive()) popupBuyPremium->Show(false, true);
        PopupBattlePassEndSeason->Show(true, true);
    } else if (Pass::GetParticipatedSeasonStartTime() < Pass::GetTimeStartSeason()) {
        // If the two starts are equal, a short season is over but the next has not begun, so there
        // is nothing to join and the pass stays ended.
        ResetSeasonData();
    }
}

// All three writes must come before Init, which settles again: with the popup marked as dealt with
// and the two season starts equal, neither branch there runs, and the calls stop.
void UIBattlePass::ResetSeasonData() {
    Pass::SetShowPopupEndSeason();
    Pass::ClearOldSeasonProgress();
    Pass::SetParticipatedSeasonStartTime(Pass::GetTimeStartSeason());
    Init();
    RefreshLobbyButton();
}

void UIBattlePass::Show(bool isShown, bool hideMain) {
    UICanvasPopup::Show(isShown, hideMain);
    if (!isShown || !IsShow()) return;

    LogDebug("<color=cyan>Show UI: Show Battle Pass </color>");
    if (GameManager::Instance()->CurrentGameState() == GameState::IN_GAME) GameManager::Instance()->Pause();
    // The lobby button can raise this popup before the pass opens, and the pass would otherwise
    // cover it.
    if (PopupBattlePassEndSeason.IsActive()) PopupBattlePassEndSeason->object.MoveToFront();
    ScrollToCurrentMilestone();
    if (CurrentPopupUI() == this) StartRoutine(Greet());
}

void UIBattlePass::ScrollToCurrentMilestone() {
    // A taller window shows more rows above the current one: one for every 560 design pixels.
    const Vec2 view = ViewBounds().Size();
    // A view shaped like 1080 x 2480 has (2480 - 1920) / 560 = 1 extra row. With milestone 11
    // reached out of 20 rows, scrolled is (11 - 1) / 20 = 0.5. The scroll value is 1 at the top,
    // so the result is taken from 1.
    const float extraRows = std::max(view.y * 1080 / view.x - 1920, 0.0f) / 560;
    const float scrolled =
        (BattlePassData::Get().ReachedMilestone() - extraRows) / std::ssize(itemMilestones);
    scrollRect->SetValue(1, Notify::No);
    TweenScroll(*scrollRect, 1 - Clamp01(scrolled), 0.4f).Unscaled();
}

Routine UIBattlePass::Greet() {
    if (!Pass::GetShowInfoBattlePass()) {
        Pass::SetShowInfoBattlePass(true);
        co_await UnscaledSeconds(kGreetingDelay);
        popupInfo->Show(true, true);
    } else if (!showPopupBuy && IsPremiumOnSale()) {
        // Set before the wait, so that reopening the screen during the delay does not start a
        // second offer.
        showPopupBuy = true;
        co_await UnscaledSeconds(kGreetingDelay);
        // Asked again because the season may have ended, or the path been bought, during the wait.
        if (IsPremiumOnSale()) popupBuyPremium->Show(true, true);
    }
}

void UIBattlePass::OnClickBtnBuyPremium() {
    SoundManager::Instance()->PlaySoundButton();
    popupBuyPremium->Show(true, true);
}

void UIBattlePass::OnClickBtnInfo() {
    SoundManager::Instance()->PlaySoundButton();
    popupInfo->Show(true, true);
}

void UIBattlePass::OnClickBtnBack() {
    GameManager& game = *GameManager::Instance();
    RefreshLobbyButton();
    Screens().UiMainLobby->ResetPositionScroll();
    SoundManager::Instance()->PlaySoundButton();
    // Undoes the pause that Show makes when the pass is opened over a running level.
    if (game.IsPause()) game.Resume();
    OnBackPressed();

    // Its first showing took the win streak's place in the lobby's chain of popups.
    if (Constants::ON_OFF_FIRST_SHOW_BATTLE_PASS() && Pass::GetUnlockBattlePass() &&
        StageData::DisplayStage() == Pass::MIN_LEVEL()) {
        game.PlayerNavigation()->ShowPopupGoHome();
    }
}

} // namespace game
