/*
 * Runs tweens on one object through simulated frames and compares its transform, and the notes
 * that callbacks leave, with values worked out by hand. No call is needed to start a tween: a test
 * builds it, lets some frames pass and then looks. Slide moves linearly, so that a position
 * follows from the time alone, and the notes show the order in which callbacks ran. The easing and
 * curve tests need no object.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/frames.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test {
protected:
    float X() const { return object.LocalPosition().x; }
    // The notes' calls hold this fixture, so its tweens end with it.
    void TearDown() override { ActiveScene().Close(); }

    Tween Slide(float to, float seconds) {
        return TweenLocalMoveX(object, to, seconds).SetEase(Ease::Linear);
    }
    // Copies the entry into the callback, which may run long after the caller's string is gone.
    std::function<void()> Note(std::string entry) {
        return [this, entry] { notes.push_back(entry); };
    }

    Object& object = ActiveScene().Create("thing");
    std::vector<std::string> notes;
};

TEST(Ease, EveryShapeIsContinuousAndKnownValuesHold) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        for (int step = 0; step < 1000; ++step) {
            const auto ease = static_cast<Ease>(i);
            // A thousandth of the time may change the value by less than 0.05, so a jump between
            // two pieces of a shape fails here.
            ASSERT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.05f) << i;
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    // OutBack overshoots: at 0.58 it stands about a tenth beyond the end value of 1.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
}

TEST(Curve, PassesThroughItsKeysAndNeverBeyondThem) {
    const Curve pop{{0, 0}, {0.2f, 1}, {0.7f, 1.15f}, {1, 1}};
    EXPECT_FLOAT_EQ(pop.Evaluate(0.7f), 1.15f);
    // The samples begin before the first key and end after the last, so the limit holds outside
    // the keys too.
    for (float time = -0.1f; time < 1.1f; time += 0.01f) EXPECT_LE(pop.Evaluate(time), 1.15f + 1e-6f);
}

TEST_F(TweenTest, StartsAfterItsDelayFromWhatItThenFinds) {
    const Tween tween = TweenLocalMoveX(object, 8, 1).SetDelay(0.5f).OnComplete(Note("done"));
    // Moved after the tween was made but before its delay is over, so it must start from 4; being
    // inactive must not stop it.
    object.SetLocalPosition({4, 0, 0}).SetActive(false);
    RunSeconds(1);
    // Half the second has passed since the delay. The default ease gives 0.75 there: 4 + 0.75 * (8
    // - 4) = 7.
    EXPECT_NEAR(X(), 7, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_EQ(X(), 8);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopModes) {
    for (const auto& [mode, midway, end] : {std::tuple{LoopMode::Restart, 1, 4},
                                            {LoopMode::BackAndForth, 3, 0},
                                            {LoopMode::Incremental, 5, 8}}) {
        for (const bool inSequence : {false, true}) {
            object.SetLocalPosition(Vec3(0));
            const Tween whole =
                inSequence
                    ? Sequence(object).Append(Slide(2, 0.5f).Relative()).Append(Slide(2, 0.5f).Relative())
                    : Slide(4, 1);
            whole.SetLoops(2, mode);
            // A quarter into the second pass: 1 from the start again, 4 - 1 = 3 on the way back,
            // or 4 + 1 = 5 when passes add up. Two relative slides of 2 in half a second each must
            // match one slide of 4.
            RunSeconds(1.25f);
            EXPECT_NEAR(X(), midway, 1e-3f) << inSequence;
            RunSeconds(0.75f);
            EXPECT_NEAR(X(), end, 1e-3f) << inSequence;
            EXPECT_EQ(ActiveTweenCount(), 0);
        }
    }
}

TEST_F(TweenTest, SequenceKeepsItsOrderEvenInOneLongFrameAndOnEveryPass) {
    Sequence(object)
        .Call(Note("first"))
        .Append(Slide(1, 0.1f).OnComplete(Note("slid")))
        .Join(TweenScale(object, 2, 0.2f).OnComplete(Note("grown")))
        .Wait(0.1f)
        .Call(Note("last"))
        .SetLoops(2)
        .OnComplete(Note("done"));
    // A pass takes 0.3 s, which is 18 frames of a sixtieth. After 17 the slide (0.1 s) and the
    // joined scaling (0.2 s) are over, but the wait is not.
    RunFrames(17);
    EXPECT_THAT(notes, ElementsAre("first", "slid", "grown"));
    Time::SetScale(60);
    // This one frame lasts a second, longer than the rest of the first pass and the whole second
    // one together.
    RunFrames(1);
    EXPECT_THAT(notes,
                ElementsAre("first", "slid", "grown", "last", "first", "slid", "grown", "last", "done"));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInAPause) {
    Time::SetScale(0);
    Slide(1, 0.1f);
    // Only the sequence is marked as unscaled; the tween inside must follow its clock.
    Sequence(object).Append(TweenScale(object, 2, 0.1f)).Unscaled();
    RunSeconds(0.2f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object.LocalScale().x, 2);
}

TEST_F(TweenTest, KillingSkipsTheCompletionAndCompletingRunsIt) {
    Slide(1, 1).OnComplete(Note("killed"));
    KillTweens(object);
    // With SpeedBased the 1 is units per second, not a duration: after two seconds x is 2, and the
    // whole way would take five.
    Slide(5, 1).SpeedBased().OnComplete(Note("completed"));
    RunSeconds(2);
    EXPECT_NEAR(X(), 2, 1e-3f);
    CompleteTweens(object);
    EXPECT_EQ(X(), 5);
    EXPECT_THAT(notes, ElementsAre("completed"));
}

TEST_F(TweenTest, DestroyingTheOwnerInsideItsOwnSequenceEndsIt) {
    Sequence(object)
        .Call([this] { object.DestroyNow(); })
        .Call(Note("late"))
        .Append(Slide(1, 1))
        .OnComplete(Note("done"));
    RunSeconds(2);
    // The object is gone by now, so the checks read only the notes and the tween count.
    EXPECT_THAT(notes, ElementsAre());
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(TweenTest, AKeptTweenRewindsAndRestarts) {
    const Tween tween = Sequence(object).Append(Slide(1, 0.5f)).Append(Slide(3, 0.5f)).KeepAfterEnd();
    RunSeconds(2);
    tween.Rewind();
    // A rewound tween waits at its start: this second must not move it.
    RunSeconds(1);
    EXPECT_EQ(X(), 0);
    tween.Restart();
    RunSeconds(0.75f);
    // Half a second for the first slide to 1, then half of the second slide from 1 to 3.
    EXPECT_NEAR(X(), 2, 1e-3f);
}

TEST_F(TweenTest, OverlappingPunchesEndAtTheRestValue) {
    PunchScale(object, Vec3(1), 0.2f, 5);
    RunSeconds(0.1f);
    EXPECT_NEAR(object.LocalScale().x, 2, 1e-3f);
    // Begins while the punch holds the scale at 2. Taking that as the rest value would leave the
    // object too large at the end.
    ShakeScale(object, 0.5f, 1);
    RunSeconds(1);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, TurnsJumpsAndPaths) {
    TweenTurn(object, {0, 0, 360}, 1).SetEase(Ease::Linear);
    TweenJump(object, {4, 0, 0}, 3, 2, 1);
    RunSeconds(0.25f);
    EXPECT_NEAR(object.LocalAngle(), 90, 0.1f);
    // A quarter of the time is the middle of the first of two hops: a quarter of the way along, at
    // the full height of 3.
    EXPECT_NEAR(glm::distance(object.Position(), {1, 3, 0}), 0, 1e-3f);
    CompleteTweens(object);
    TweenPath(object, {{5, 0, 0}, {5, 3, 0}}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // The path from x 4 is 1 + 3 = 4 long and is travelled by length: half of it is 1 across and 1
    // up.
    EXPECT_NEAR(glm::distance(object.Position(), {5, 1, 0}), 0, 1e-3f);
}

TEST_F(TweenTest, ARoutineGoesOnInTheFrameItsTweenEnds) {
    struct Waiter : Component {
        Routine Run() {
            co_await TweenValue(this, 0, 0, 0.5f, [](float) {});
            done = true;
        }
        bool done = false;
    };
    Waiter& waiter = object.Add<Waiter>();
    waiter.StartRoutine(waiter.Run());
    // Half a second is 30 frames, so the routine must go on in the 30th and not a frame later.
    RunFrames(29);
    EXPECT_FALSE(waiter.done);
    RunFrames(1);
    EXPECT_TRUE(waiter.done);
}

} // namespace
} // namespace engine
