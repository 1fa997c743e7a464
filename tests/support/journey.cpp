/*
 * Plays the game through its buttons for tests, in steps that tap and then wait for a state or a
 * screen. The small steps build the longer ones: WinAndGoHome runs SolveStage, which ends on the
 * win screen, and then TakeGold, which has to start there. No progress is kept here; the steps ask
 * the running game where it stands.
 */
#include "support/journey.h"

#include "drive/board_view.h"
#include "drive/popups.h"
#include "drive/solver.h"

namespace game {

void JourneyTest::StartInLobby(int displayedLevel) {
    StartAt(displayedLevel);
    ClearPopupsUntil();
}

void JourneyTest::ClearPopupsUntil(std::string_view className) {
    HidePopups(Game(), className);
    if (!className.empty()) WaitForScreen(className, 1);
}

void JourneyTest::DismissPopups() {
    AnswerPopups(Game());
}

void JourneyTest::WaitForLobby() {
    WaitUntil([] { return State() == GameState::LOBBY && !IsLoading(); });
}

void JourneyTest::WaitForPlay() {
    WaitUntil([] { return State() == GameState::IN_GAME && !IsLoading(); });
}

void JourneyTest::PressPlay() {
    Tap("btnHide");
    WaitForPlay();
    DismissPopups();
}

// Only the lobby needs the first tap; a running level goes straight into the loop. After a win,
// any state but END_GAME means that another level of the stage is to be waited for and solved.
void JourneyTest::SolveStage() {
    if (State() == GameState::LOBBY) Tap("btnHide");
    do {
        WaitForPlay();
        DismissPopups();
        if (Solve(Game()) != LevelResult::Win) throw DriverError("the level's solution lost");
    } while (State() != GameState::END_GAME);
    WaitForScreen("UiWin");
}

void JourneyTest::TakeGold() {
    // The rating popup need not come, so a wait that runs out is no error here.
    if (Game().WaitUntil([] { return IsScreenShown("PopupRateGame"); }, 1)) {
        Tap("btnStar4");
        Tap("btnConfirm");
    }
    Tap(Sees("btnCollectGold") ? "btnCollectGold" : "btnBonusGold");
    WaitForLobby();
}

void JourneyTest::WinAndGoHome() {
    SolveStage();
    TakeGold();
}

void JourneyTest::LoseByJam() {
    while (State() == GameState::IN_GAME) {
        // Taking a screw can change which screws are free and which block comes first, so the
        // board is read anew on each turn.
        const Json board = DescribeBoard();
        const std::vector<Json> screws = board["screws"].Items();
        const auto unwanted = std::ranges::find_if(screws, [&](const Json& screw) {
            return screw["free"].Bool() && screw["color"] != board["blocks"][0]["color"];
        });
        if (unwanted == screws.end()) throw DriverError("this level has too few free screws to jam");
        TakeScrew((*unwanted)["index"].Int());
    }
    WaitForScreen("UiLose");
}

void JourneyTest::LoseByTimeOut() {
    WaitForScreen("UiLose", 600);
}

void JourneyTest::GoHome() {
    Tap("PauseButton");
    Tap("UIPauseIngame/btnHome");
    ConfirmQuit();
    WaitForLobby();
}

void JourneyTest::ConfirmQuit() {
    WaitForScreen("PopupLoseLives");
    while (IsScreenShown("PopupLoseLives")) {
        Tap("btnQuitLevel");
        Wait(0.3);
    }
}

void JourneyTest::TakeScrew(int index) {
    for (const Json& screw : DescribeBoard()["screws"].Items()) {
        if (screw["index"].Int() == index) Game().Tap({screw["x"].Float(), screw["y"].Float()});
    }
    WaitUntil([] { return !IsBoardMoving(); });
}

void JourneyTest::TapRepeatedly(std::string_view button) {
    // The spot is kept from the first click, so the later taps land there even if the button has
    // moved or gone.
    const UiItem item = Click(Game(), button);
    Game().Tap(item.center);
    Wait(0.1);
    Game().Tap(item.center);
}

} // namespace game
