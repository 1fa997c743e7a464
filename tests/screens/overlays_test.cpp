/*
 * Checks the layers that lie over the lobby: the loading cover, the offline notice that freezes
 * the clock, the toast and the waiting cover. Each test starts at level 4, shows and hides a
 * layer, and waits for its timing to play out. Whether btnHide can be found tells whether the
 * lobby beneath is reachable.
 */
#include "core/events/event_broker.h"
#include "screens/overlays/popup_dialog_canvas.h"
#include "screens/overlays/waiting_canvas.h"
#include "screens/router/ui_controller.h"
#include "support/flow_fixture.h"

namespace game {
namespace {

class OverlayTest : public FlowTest {
protected:
    void SetUp() override { StartAt(4); }
};

TEST_F(OverlayTest, TheCoverFinishesMovingInAndThenAnnouncesItsLiftOnce) {
    int lifts = 0;
    EventBroker::Instance()->OnFinishLoadingAnimation.Add(WholeRun(), [&] { ++lifts; });
    Screens().OpenLoading(true);
    Wait(0.2);
    // Told to lift after 0.2 seconds, the cover still finishes moving in: no lift is announced at
    // 1.2 seconds, and one has been by 3.2.
    Screens().OpenLoading(false);
    Wait(1);
    EXPECT_EQ(lifts, 0);
    EXPECT_FALSE(FindButton("btnHide"));
    Wait(2);
    EXPECT_EQ(lifts, 1);

    Screens().OpenLoading(false);
    Wait(0.5);
    EXPECT_EQ(lifts, 2) << "a cover that was never down announces its lift too";

    // A new load during the lift must not be uncovered by it.
    Screens().OpenLoading(false);
    Wait(0.2);
    Screens().OpenLoading(true);
    Wait(3);
    EXPECT_TRUE(Screens().Loading->IsActive());
    EXPECT_EQ(lifts, 2);
}

TEST_F(OverlayTest, TheConnectionWatchLiftsOnlyItsOwnFreeze) {
    Manager().Pause();
    Wait(11);
    EXPECT_EQ(Time::Scale(), 0);
    Manager().Resume();

    // With the game already paused, the return of the network must leave the scale at 0, since
    // that hold belongs to the pause and not to the watch.
    for (const bool isPaused : {false, true}) {
        if (isPaused) Manager().Pause();
        Do("service network off");
        Wait(21);
        EXPECT_TRUE(Sees("You are offline"));
        EXPECT_EQ(Time::Scale(), 0);
        Do("service network on");
        Wait(11);
        EXPECT_FALSE(Sees("You are offline"));
        EXPECT_EQ(Time::Scale(), isPaused ? 0 : 1);
    }
}

TEST_F(OverlayTest, TheToastChoosesItsPanelByTheTextAndWaitsToBeDismissed) {
    PopupDialogCanvas::Instance()->Show("No Video!");
    Wait(5);
    EXPECT_TRUE(Sees("No Video!"));
    Tap("OK");
    PopupDialogCanvas::Instance()->Show("anything else");
    EXPECT_TRUE(Sees("No Internet!"));
    EXPECT_FALSE(Sees("No Video!"));
    Game().PressKey(platform::Key::Escape);
    EXPECT_TRUE(FindButton("btnHide"));
}

TEST_F(OverlayTest, OnlyTheLatestWaitTimesOut) {
    std::string timedOut;
    WaitingCanvas& waiting = *WaitingCanvas::Instance();
    waiting.Show(
        "a", [&] { timedOut += "a"; }, 1);
    // Showing b drops the timeout of a, and Hide later drops that of c, so b's callback is the one
    // that runs.
    waiting.Show(
        "b", [&] { timedOut += "b"; }, 2);
    Wait(1.5);
    EXPECT_FALSE(FindButton("btnHide"));
    Wait(1);
    EXPECT_TRUE(FindButton("btnHide"));
    waiting.Show(
        "c", [&] { timedOut += "c"; }, 1);
    waiting.Hide();
    Wait(2);
    EXPECT_EQ(timedOut, "b");
}

} // namespace
} // namespace game
