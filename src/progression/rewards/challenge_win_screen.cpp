/*
 * Builds the shared board of a challenge's win screen and leaves the prize, the time and the claim
 * itself to the subclass. The constructor lays out the parts, OnCreate connects the button, and
 * the subclass calls Celebrate and ReturnToCampaign when it needs them.
 */
#include "progression/rewards/challenge_win_screen.h"

#include "core/flow/game_manager.h"
#include "screens/kit/kit.h"

namespace game {

ChallengeWinScreen::ChallengeWinScreen(std::string title, Color color, Sprite emblem, std::string praise) {
    Panel& board = BuildPopup(std::move(title), {880, 1240});
    board.ribbon.SetTone(color);
    AddChild<Rays>(this, "rays", kWhite.WithAlpha(0.16f)).Sized(2300, 2300).object.SetSiblingIndex(1);
    // Behind the board, as it falls, so that it never hides the praise or the time.
    winFX = AddChild<Confetti>(this, "winFX").Hidden().object;
    winFX->SetSiblingIndex(2);

    AddChild<Rays>(board, "shine").At(0, 300).Sized(560, 560);
    AddChild<Image>(board, "emblem", emblem).At(0, 310).Sized(370, 370);
    // The side mirrors both place and tilt: -1 puts the large star at x -262 turned by 16, and 1
    // puts it at 262 turned by -16.
    for (const float side : {-1.0f, 1.0f}) {
        AddChild<Image>(board, "star", "icons/star").At(side * 262, 270).Sized(160, 160).Turned(side * -16);
        AddChild<Image>(board, "star", "icons/star").At(side * 280, 420).Sized(76, 76).Turned(side * 12);
    }
    AddHeading(board, "txtPraise", std::move(praise), 72, OutlineOn(color)).At(0, 70).Sized(740, 104);
    txtTime = AddChild<Pill>(board, "time", "", "icons/clock").At(0, -36).Sized(560, 72).label;
    txtTime->object.name = "txtTime";
    prizeWell = AddWell(board, "prizeWell").At(0, -232).Sized(740, 256).rect;
    btnClaim = AddChild<SlabButton>(board, "btnClaim", "Claim").At(0, -478);
    btnClaim->object.Add<Pulse>();
}

void ChallengeWinScreen::OnCreate() {
    // The handler is virtual, so the click reaches the override in the subclass.
    btnClaim->onClick.Add(this, &ChallengeWinScreen::OnClickBtnClaim);
}

void ChallengeWinScreen::Celebrate(std::function<void()> withIt) {
    // Switching the confetti off first lets a repeated call start it afresh. The delay runs on
    // unscaled time, so a paused game doesn't hold it up.
    winFX->SetActive(false);
    AfterUnscaled(0.5f, [this, withIt = std::move(withIt)] {
        winFX->SetActive(true);
        // Calling an empty std::function would throw, and the default argument is empty.
        if (withIt) withIt();
    });
}

void ChallengeWinScreen::ReturnToCampaign() {
    GameManager& game = *GameManager::Instance();
    // The mode must change before LoadStage, so that the campaign's stage is the one loaded.
    game.SetGameMode(GameMode::Campain);
    game.LoadStage(true);
    OnBackPressed();
}

} // namespace game
