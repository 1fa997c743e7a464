/*
 * Checks the text commands that drive the game in the journeys: how bad lines are answered, how
 * input reaches frames, how the clocks move, and what a run leaves in its save. Do is used for
 * lines that should work and Execute where the error itself is examined. Tests of saving play in a
 * separate run and then read the result from a new run on the same folder.
 */
#include "drive/command.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_tweens.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

namespace game {
namespace {

using DriverTest = GameTest;
using testing::HasSubstr;

TEST_F(DriverTest, BadLinesAreAnsweredWithAnError) {
    // Some of these are well formed and wrong only for the moment: "keyup W" and "touch 0 ended 1
    // 1" let go of something that is not held. The lines share one game, so a refused line must
    // not leave a key or finger down for a later one.
    for (const char* line : {"fly", "wait", "wait -1", "wait soon", "tap 1", "key Sideways", "set Key [1]",
                             "set Key {", "service ads maybe", "until Nothing 0.1", "shot", "keyup W",
                             "keydown Sideways", "touch 0 ended 1 1", "touch -1 began 1 1",
                             "touch 1.5 began 1 1", "touch 1 sideways 1 1", "touch 1 began 1"}) {
        const Json answer = Execute(Game(), line);
        EXPECT_FALSE(answer["ok"].Bool()) << line;
        EXPECT_NE(answer["error"].String(), "") << line;
    }
}

TEST_F(DriverTest, FingersAndHeldKeysComeAFrameAtATimeAndTheFirstFingerTaps) {
    // Writes down what one frame sees: each finger with its phase, W while held, w when released,
    // and a bar to close the frame.
    struct Recorder : Component {
        void OnUpdate() override {
            const platform::InputState& input = platform::Input();
            for (const platform::Touch& touch : input.touches) {
                // The phase's number picks the letter, so the string must keep the order of the
                // enum: began, moved, stationary, ended, cancelled.
                seen += fmt::format("{}{} ", touch.fingerId, "bmsec"[static_cast<int>(touch.phase)]);
            }
            if (input.KeyHeld(platform::Key::W)) seen += "W ";
            if (input.KeyReleased(platform::Key::W)) seen += "w ";
            seen += "| ";
        }
        std::string seen;
    };
    Game();
    Recorder& recorder = ActiveScene().Create("recorder").Add<Recorder>();
    for (const char* line :
         {"touch 1 began 100 200", "touch 1 stationary 100 200", "touch 2 began 5 5", "touch 1 moved 120 200",
          "keydown W", "touch 1 ended 120 200", "keyup W", "touch 2 cancelled 5 5", "wait 0.02"}) {
        Do(line);
    }
    // Eight input lines give one frame each and the wait of 0.02 seconds gives the two empty ones.
    // A finger that gets no line of its own is reported as stationary, as finger 2 is while finger
    // 1 moves.
    EXPECT_EQ(recorder.seen, "1b | 1s | 1s 2b | 1m 2s | 1s 2s W | 1e 2s W | 2s w | 2c | | ");
    // The second try must be refused while the first still holds, so finger 3 and W stay down
    // after this loop.
    for (const char* line : {"touch 3 began 1 1", "keydown W"}) {
        Do(line);
        EXPECT_FALSE(Execute(Game(), line)["ok"].Bool()) << line << " twice";
    }
    EXPECT_THAT(Execute(Game(), "touch 3 stationary 2 1")["error"].String(), HasSubstr("is at 1 1"));

    Canvas& canvas = ActiveScene().Create("Screen").Add<Canvas>();
    Button& button = AddChild<Button>(canvas, "btnGo").Sized(100, 100);
    int clicks = 0;
    button.onClick.Add(button, [&] { ++clicks; });
    // Finger 3 has to be lifted first, or finger 0 would not be the first finger down and its tap
    // would not click.
    Do("touch 3 ended 1 1");
    const Vec2 middle = CanvasToScreen({0, 0});
    Do(fmt::format("touch 0 began {} {}", middle.x, middle.y));
    Do(fmt::format("touch 1 began {} {}", middle.x, middle.y));
    Do("touch 1 ended 0 0");
    EXPECT_EQ(clicks, 0) << "a second finger";
    Do(fmt::format("touch 0 ended {} {}", middle.x, middle.y));
    EXPECT_EQ(clicks, 1);
}

// The folder is cleared before Game() is called, since that call is what starts the game with
// these options.
TEST_F(DriverTest, AnEmptyDataFolderIsRefused) {
    // It would otherwise run, and save nothing.
    options.dataFolder.clear();
    expectsErrors = true;
    EXPECT_THROW(Game(), DriverError);
}

// A skip moves the wall clock alone: 90 seconds of frames less 30 skipped back leave it 60 ahead,
// while the elapsed game time stays at 90.
TEST_F(DriverTest, TheWallClockMovesWithFramesAndSkips) {
    Do("wait 90");
    Do("skip -30");
    EXPECT_NEAR((Clock::UtcNow() - options.now).TotalSeconds(), 60, 1e-3);
    EXPECT_NEAR(Time::Elapsed(), 90, 1e-3);
}

TEST_F(DriverTest, ClickWaitsForItsButtonAndCannotReachThroughABlocker) {
    Game();
    Canvas& canvas = ActiveScene().Create("Screen").Add<Canvas>();
    Button& button = AddChild<Button>(AddChild(canvas, "panel"), "btnGo").At(2000, 0).Sized(100, 100);
    // The button starts 2000 units to the side and slides in for a second, so the tap succeeds
    // only by waiting for it.
    TweenAnchoredX(button.rect, 0, 1);
    int clicks = 0;
    button.onClick.Add(button, [&] { ++clicks; });

    // A path may leave out levels between its names, here "panel", but a name that is no ancestor
    // finds nothing.
    Tap("Screen/btnGo");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Sees("Other/btnGo"));

    // Added after the panel, the blocker lies over the button and covers the whole canvas.
    AddChild<Blocker>(canvas, "cover").Stretch();
    EXPECT_THAT(Execute(Game(), "click btnGo")["error"].String(), HasSubstr("no button in reach"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(DriverTest, AKilledRunKeepsItsWholeFramesAndAQuitKeepsEverything) {
    const auto play = [this](const char* saved, const char* onQuit) {
        Do(fmt::format("set {} \"a b\"", saved));
        OnQuit().Add(WholeRun(), [onQuit] { Preferences::SetInt(onQuit, 1); });
    };
    // The killed run keeps its "set" because that frame was completed, but its quit handler does
    // not run, so firstQuit stays null. The second run ends normally and has both.
    InSeparateRun([&] { play("first", "firstQuit"); }, Ending::Kill);
    InSeparateRun([&] { play("second", "secondQuit"); });

    EXPECT_EQ(Do("get first")["value"].String(), "a b");
    EXPECT_TRUE(Do("get firstQuit")["value"].IsNull());
    EXPECT_EQ(Do("get secondQuit")["value"].Int(), 1);
}

TEST_F(DriverTest, AFaultInAFrameStopsTheGameAndSavesNothingOfThatFrame) {
    struct Faulty : Component {
        void OnStart() override { StartRoutine(Fail()); }
        Routine Fail() {
            // Waiting a frame makes the fault come from the middle of a running frame, with a
            // value written just before it that must not be saved.
            co_await NextFrame();
            Preferences::SetInt("half", 1);
            throw std::runtime_error("a broken table");
        }
    };
    InSeparateRun([this] {
        ActiveScene().Create("faulty").Add<Faulty>();
        EXPECT_EQ(Execute(Game(), "wait 1")["error"].String(), "a broken table");
        // The game stays stopped: a further command is answered with the first fault's message
        // inside its own.
        EXPECT_THAT(Execute(Game(), "wait 1")["error"].String(), HasSubstr("a broken table"));
    });
    EXPECT_TRUE(Do("get half")["value"].IsNull());
}

TEST_F(DriverTest, TheSameSeedAndTapsGiveTheSameRun) {
    const auto play = [this] {
        Start();
        for (int tap = 0; tap < 20; ++tap) {
            // Spreads the taps over the screen without chance. The remainder is taken before the
            // 400 is added, so tap 6 lands at 202, 418.
            Game().Tap({100 + tap * 17, 400 + tap * 53 % 300});
            Wait(0.2);
        }
        return Do("events").Dump(1) + Do("ui").Dump(1) + Do("state").Dump(1) + Do("stats").Dump(1);
    };
    // The record lies beside the two data folders, not in them, so both runs begin with an empty
    // save and the second can still read what the first wrote.
    const std::string record = folder.Path() + "/record";
    options.dataFolder = folder.Path() + "/first";
    InSeparateRun([&] { platform::ReplaceFile(record, play()); });
    options.dataFolder = folder.Path() + "/second";
    EXPECT_EQ(play(), platform::ReadWholeFile(record, 1 << 24).value());
}

} // namespace
} // namespace game
