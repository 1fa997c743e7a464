#include "progression/reward_fixture.h"

#include <cstdlib>
#include <ctime>

#include "screens/base/screen_layers.h"
#include "screens/base/ui_canvas.h"

namespace game {
namespace {

UICanvas* FrontPopup() {
    std::vector<UICanvas*> shown = ShownScreens();
    std::erase_if(
        shown, [](UICanvas* screen) { return screen->object.Parent() != &LayerRoot(ScreenLayer::Popups); });
    return shown.empty() ? nullptr : shown.back();
}

} // namespace

void RewardTest::UseZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

void RewardTest::StartInLobby(int displayedLevel) {
    StartAt(displayedLevel);
    ClearPopupsUntil();
}

void RewardTest::ClearPopupsUntil(std::string_view className) {
    while (Game().WaitUntil(FrontPopup, 3) && ShownScreenNames().back() != className) {
        FrontPopup()->Show(false, true);
    }
    if (!className.empty()) WaitForScreen(className, 1);
}

void RewardTest::WinAndGoHome() {
    if (State() == GameState::LOBBY) Tap("btnHide");
    while (State() != GameState::END_GAME) {
        WaitUntil([] { return State() == GameState::IN_GAME && !IsLoading(); });
        ClearPopupsUntil();
        ASSERT_EQ(Do("solve")["result"].String(), "Win");
    }
    WaitForScreen("UiWin");
    Tap("UiWin/btnHome");
    WaitForScreenGone("UiWin");
    WaitUntil([] { return State() == GameState::LOBBY && !IsLoading(); });
}

void RewardTest::TapRepeatedly(std::string_view button) {
    const UiItem item = Click(Game(), button);
    Game().Tap(item.center);
    Wait(0.1);
    Game().Tap(item.center);
}

void RewardTest::SkipTo(DateTime utc) {
    Clock::Skip((utc - Clock::UtcNow()).TotalSeconds());
    Wait(0.1);
}

} // namespace game
