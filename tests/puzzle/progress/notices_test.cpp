/*
 * Covers what is shown on top of a level: the first tutorial, the notice of a hard level, hints
 * for pin boosters, a timed overlay and two countdowns. Most tests bring up a level, then
 * alternate waits and taps and look at what is visible. Where a notice must come only once, the
 * test counts an event or checks again later in the stage.
 */
#include "core/events/event_broker.h"
#include "core/statistics/statistic.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/label.h"
#include "puzzle/boosters/booster_tut_manager.h"
#include "puzzle/level_fixture.h"
#include "puzzle/tutorial/tutorial_controller.h"
#include "screens/base/screen_layers.h"
#include "screens/level_info/level_countdowns.h"

namespace game {
namespace {

using LevelNoticeTest = LevelTest;

TEST_F(LevelNoticeTest, ANewPlayerWinsByFollowingTheHand) {
    Start();
    Wait(3);
    EXPECT_TRUE(TextOf("tmpText").starts_with("Hi!"));
    EXPECT_FALSE(Sees("timeTxt"));
    EXPECT_FALSE(Sees("btnBooster"));
    EXPECT_FALSE(Sees("btnPiggyBank"));

    // Runs for as long as a hand is shown. The assertion that each tap takes exactly one screw
    // also ends the loop if a tap has no effect.
    while (const TutorialPointer* hand = FindFirst<TutorialPointer>()) {
        const size_t left = Board().ListCheckScrew().size();
        Game().Tap(CanvasToScreen(hand->object.Position()));
        Wait(2);
        ASSERT_EQ(Board().ListCheckScrew().size(), left - 1);
        // After the last screw there is no praise to expect, as the level is won.
        if (left > 1) {
            EXPECT_TRUE(TextOf("tmpText").starts_with("Great!"));
        }
    }
    EXPECT_EQ(StageData::DisplayStage(), 2);
    EXPECT_EQ(Statistic::GetField(Statistic::Star), 3);
    Wait(1);
    EXPECT_FALSE(Sees("tmpText"));
}

TEST_F(LevelNoticeTest, AHardLevelIsAnnouncedOnceAndTheNoticeLeavesByItself) {
    Play(20);
    int endings = 0;
    EventBroker::Instance()->RegisterDynamicEvent("end_show_hard_level", WholeRun(), [&] { ++endings; });
    WaitForScreen("PopupHardLevel");
    WaitForScreenGone("PopupHardLevel", 2.5);
    // The win leads on to the next level of the same stage, where the notice must not come again.
    Report(LevelResult::Win);
    Wait(8);
    EXPECT_EQ(endings, 1);
}

TEST_F(LevelNoticeTest, AHardLevelThatUnlocksABoosterShowsBothNotices) {
    Play(10);
    WaitForScreen("PopupHardLevel");
    Tap("Claim");
    Wait(3);
    EXPECT_TRUE(FindButton("PauseButton"));
    EXPECT_EQ(TextOf("BreakOff_Brox/turnTxt"), "1");
}

TEST_F(LevelNoticeTest, TheFirstStagesPinHintsComeInTwoStepsAndGoForGoodWithTheFirstUse) {
    Start();
    // Set before loading, so that the levels start by themselves; this test never calls
    // StartCurrentLevel.
    Manager().SetIsAutoStart(true);
    Manager().LoadStage(Stage{.Levels = {2, 3}}, false);
    WaitForLevel();
    WaitForPlay();
    BoosterTutManager& hints = *FindFirst<BoosterTutManager>();
    // Counts the active hints among the four, without telling which they are.
    const auto shown = [&] {
        return std::ranges::count_if(
            std::array{hints.TutUnscrew, hints.TutHammer, hints.TutUndo, hints.TutReplay},
            [](const Object* hint) { return hint->IsActive(); });
    };
    EXPECT_EQ(shown(), 0) << "not in the stage's first level";
    Report(LevelResult::Win);
    WaitForPlay();
    Wait(1);
    EXPECT_EQ(shown(), 2);
    TakeScrew(Board().PostitonScrew(*Board().solution[0]));
    EXPECT_EQ(shown(), 4);

    // Stands for the use of one booster. After the next screw all four hints are gone, not just
    // the one for Undo.
    EventBroker::Instance()->EmitActivateBoosterEvent(Booster::Undo);
    TakeScrew(Board().PostitonScrew(*Board().solution[1]));
    EXPECT_EQ(shown(), 0);
}

TEST_F(LevelNoticeTest, AnOverlayWaitsForPlayAndItsDelayAndGoesAtATap) {
    StartInLobby(kPlainLevel);
    Object& overlay = LayerRoot(ScreenLayer::Hud).CreateChild("Overlay");
    Object& part = overlay.CreateChild("Part");
    part.SetActive(false);
    overlay.Add<UITutorials>();
    // Time in the lobby must not count towards the overlay's delay.
    Wait(2);
    Manager().StartCurrentLevel();
    Wait(0.8);
    // Too early: the part is not shown yet, and this tap must not dismiss the overlay. It still
    // appears 0.4 seconds later, and only then does a tap close it.
    Game().Tap({5, 400});
    EXPECT_FALSE(part.IsActive());
    Wait(0.4);
    EXPECT_TRUE(part.IsActiveInTree());
    Game().Tap({5, 400});
    EXPECT_FALSE(overlay.IsActive());
}

TEST_F(LevelNoticeTest, CountdownsRoundWarnAndHide) {
    Play();
    auto& remaining = AddChild<UiRemainTimeToPlay>(LayerRoot(ScreenLayer::Hud), "remaining");
    // Drops the sounds made so far, so that the count below covers the four calls in the loop.
    TakeEvents("sound");
    // Halves go to the even number: 5.5 gives 6, but 4.5 gives 4. Negative time shows as zero.
    for (const auto& [time, text] :
         {std::pair{5.5f, "00:06"}, {4.5f, "00:04"}, {4.2f, "00:04"}, {-3, "00:00"}}) {
        remaining.SetLayout(time);
        EXPECT_EQ(remaining.txtTime.Text(), text);
    }
    EXPECT_EQ(TakeEvents("sound").size(), 2u);

    auto& start = AddChild<UiTimeCountdown>(LayerRoot(ScreenLayer::Hud), "start");
    start.Setup();
    Wait(2.5);
    EXPECT_EQ(start.txtTime.Text(), "1");
    Wait(0.7);
    EXPECT_FALSE(start.object.IsActive());
}

} // namespace
} // namespace game
