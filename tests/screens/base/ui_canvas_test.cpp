/*
 * Checks how popups take turns and close, using three copies of one small popup. Show(true) asks
 * for a turn and Show(false) gives it up, while ForceOpen shows a popup regardless of the queue.
 * The tests compare the letters of the visible popups.
 */
#include "screens/base/ui_canvas_popup.h"
#include "screens/kit/kit.h"
#include "screens/router/lazy_screen.h"
#include "support/game_test.h"

namespace game {
namespace {

class Notice : public UICanvasPopup {
public:
    Notice() {
        Panel& board = BuildPopup("NOTICE", {800, 600});
        CloseOnClick(board.AddCloseButton());
        AddChild<SlabButton>(board, "btnTake", "Take").onClick.Add(this, [this] {
            // Counts accepted clicks, while closed counts finished closes, so the two can be
            // checked apart.
            ++taken;
            OnBackPressed([this] { ++closed; });
        });
    }

    int taken = 0;
    int closed = 0;
};

class PopupTest : public GameTest {
protected:
    // The letters come in a fixed order, which says nothing about which popup is in front.
    std::string Shown() {
        std::string shown;
        if (a->IsShow()) shown += 'a';
        if (b->IsShow()) shown += 'b';
        if (c->IsShow()) shown += 'c';
        return shown;
    }

    LazyScreen<Notice> a{"a"};
    LazyScreen<Notice> b{"b"};
    LazyScreen<Notice> c{"c"};
};

TEST_F(PopupTest, TakeTurnsAndForcedOnesLeaveTheQueueAlone) {
    a->Show(true);
    b->Show(true);
    // Queues a again behind b, which is why a returns at the end.
    a->Show(true);
    c->ForceOpen();
    EXPECT_EQ(Shown(), "ac");
    c->Show(false);
    EXPECT_EQ(Shown(), "a");
    a->Show(false);
    EXPECT_EQ(Shown(), "b");
    // Switching the object off directly also passes the turn on.
    b->object.SetActive(false);
    EXPECT_EQ(Shown(), "a");
}

TEST_F(PopupTest, ForcingOpenTheHolderDoesNotBlockTheQueue) {
    a->Show(true);
    b->Show(true);
    a->ForceOpen();
    a->Show(false);
    EXPECT_EQ(Shown(), "b");
}

TEST_F(PopupTest, ClosesOnceAndTakesNoInputMeanwhile) {
    Start();
    a->ForceOpen();
    Wait(1);
    const Vec2 button = FindItem("btnTake")->center;
    Game().Tap(button);
    Game().Tap(button);
    // A second request during the close must not run its callback.
    a->OnBackPressed([this] { ++a->closed; });
    Wait(1);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(a->taken, 1);
    EXPECT_EQ(a->closed, 1);
}

TEST_F(PopupTest, ShowingAgainCancelsTheCloseAndEscapeClosesTheFrontOne) {
    Start();
    a->Show(true);
    Wait(1);
    Tap("btnTake");
    // Drops the pending close together with its callback, so closed stays 0.
    a->Show(true);
    b->ForceOpen();
    Wait(1);
    EXPECT_EQ(Shown(), "ab");
    EXPECT_EQ(a->closed, 0);
    for (const char* left : {"a", ""}) {
        Game().PressKey(platform::Key::Escape);
        Wait(1);
        EXPECT_EQ(Shown(), left);
    }
}

} // namespace
} // namespace game
