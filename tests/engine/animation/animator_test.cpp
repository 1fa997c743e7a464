/*
 * Checks how an Animator poses parts, reports events and chooses its next clip. The tests share a
 * chest whose lid is moved by two clips, and step time in frames of 1/60 s, so the expected poses
 * follow from frame counts. Events and the names of finished clips go into one list, which makes
 * their order part of what is compared.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/ambient.h"
#include "engine/frames.h"
#include "engine/scene/scene.h"
#include "platform/input.h"

namespace engine {
namespace {

using testing::ElementsAre;

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        // A rest pose off zero shows that MoveY adds to it: a track from 0 to 4 moves the lid from
        // 10 to 14.
        lid.SetLocalPosition({0, 10, 0});
        animator.AddClip("idle", 1).Looping().Scale(lid, {{0, 1}, {1, 2}}).Emit(0, "breath");
        animator.AddClip("open", 0.5f).MoveY(lid, {{0, 0}, {0.5f, 4}}).Emit(0.25f, "burst").Then("idle");
        animator.onEvent.Add(chest, [this](const std::string& event) { seen.push_back(event); });
        animator.onComplete.Add(chest, [this](const AnimationClip& clip) { seen.push_back(clip.Name()); });
    }
    // The listeners hold this fixture, so the chest ends with it.
    void TearDown() override { ActiveScene().Close(); }

    // Members are initialised in this order before the constructor's body runs: the lid and the
    // animator are made from the chest, and the body uses all four.
    Object& chest = ActiveScene().Create("chest");
    Object& lid = chest.CreateChild("lid");
    Animator& animator = chest.Add<Animator>();
    std::vector<std::string> seen;
};

TEST_F(AnimatorTest, AClipMovesFromTheRestPoseAndLeavesItToTheNext) {
    animator.Play("open");
    RunSeconds(0.25f);
    EXPECT_NEAR(lid.LocalPosition().y, 12, 1e-3f);
    // The first quarter second of this ends "open"; the remaining 0.5 s plays "idle", whose scale
    // goes from 1 to 2 in a second, hence 1.5. "idle" does not move the lid, so it is back at
    // exactly 10.
    RunSeconds(0.75f);
    EXPECT_EQ(lid.LocalPosition().y, 10);
    EXPECT_NEAR(lid.LocalScale().x, 1.5f, 1e-3f);
    EXPECT_THAT(seen, ElementsAre("burst", "open", "breath"));
}

TEST_F(AnimatorTest, ALoopingClipSettlesWhileThePlayerIsAwayAndAnyInputWakesIt) {
    animator.Play("idle");
    // As the game's frames do, each ends its input.
    const auto run = [](float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            RunFrames(1);
            platform::EndInputFrame();
        }
    };
    const auto moves = [&] {
        const Vec3 before = lid.LocalScale();
        run(0.1f);
        return lid.LocalScale() != before;
    };
    const std::pair<const char*, std::function<void()>> inputs[] = {
        {"a finger",
         [] {
             platform::FeedTouchDown(3, {40, 40});
             platform::FeedTouchUp(3, {40, 40});
         }},
        {"a key held", [] { platform::FeedKeyDown(platform::Key::Left); }},
        {"the mouse",
         [] {
             platform::FeedPointerMove({12, 30});
         }},
    };
    for (const auto& [what, feed] : inputs) {
        SCOPED_TRACE(what);
        // Releases the key that an earlier round held down, so that it cannot keep the loop awake
        // in this one.
        platform::FeedKeyUp(platform::Key::Left);
        run(Ambient::kSecondsAwake + 2);
        EXPECT_FALSE(moves());
        feed();
        EXPECT_TRUE(moves());
    }
    // A clip that plays once tells the player something, so it plays at rest as well.
    platform::FeedKeyUp(platform::Key::Left);
    run(Ambient::kSecondsAwake + 2);
    animator.Play("open");
    RunSeconds(0.25f);
    EXPECT_NEAR(lid.LocalPosition().y, 12, 1e-3f);
}

TEST_F(AnimatorTest, ALongFrameMissesNoEventOfALoop) {
    animator.Play("idle");
    // One frame now covers 150/60 = 2.5 s of a one-second loop: it starts at 0, 1 and 2 and ends
    // twice, which gives three breaths and two completions.
    animator.speed = 150;
    RunFrames(1);
    EXPECT_THAT(seen, ElementsAre("breath", "idle", "breath", "idle", "breath"));
}

TEST_F(AnimatorTest, TriggersAreUsedUpAndConditionsDoNotRestartTheirClip) {
    animator.AddTransition(
        {.to = "open", .trigger = "Open", .when = [](auto& a) { return !a.GetBool("Locked"); }});
    animator.AddTransition({.to = "idle", .when = [](auto& a) { return a.GetBool("Locked"); }});
    animator.SetBool("Locked", true);
    // "Locked" blocks this transition for now, and the trigger waits until it is lifted.
    animator.SetTrigger("Open");
    RunSeconds(0.5f);
    animator.SetBool("Locked", false);
    RunSeconds(1);
    // The first "breath" appears once although "Locked" held for half a second, so a condition
    // that stays true does not restart its clip. "open" runs once and hands over to "idle", so the
    // trigger was spent.
    EXPECT_THAT(seen, ElementsAre("breath", "burst", "open", "breath"));
}

TEST_F(AnimatorTest, OnlyAnUnscaledOneRunsInAPauseAndItMayBeDestroyedByItsOwnEvent) {
    // Added after the fixture's listener, which therefore records "burst" before the chest goes.
    // From then on chest, lid and animator refer to destroyed objects, and the test may read just
    // the list.
    animator.onEvent.Add(chest, [this] { chest.DestroyNow(); });
    animator.Play("open");
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_THAT(seen, ElementsAre());
    animator.timeMode = TimeMode::Unscaled;
    // A frame now covers a whole second of the clip, so the event at 0.25 s and the end at 0.5 s
    // fall in the same frame. "open" must still not be reported, as the chest is gone by then.
    animator.speed = 60;
    RunSeconds(1);
    EXPECT_THAT(seen, ElementsAre("burst"));
}

TEST_F(AnimatorTest, AClipPlaysAtItsOwnSpeedTimesAParameterAndTheAnimators) {
    animator.AddClip("slide", 0.5f)
        .SetSpeed(2)
        .SetSpeedParameter("SlideSpeed")
        .MoveY(lid, {{0, 0}, {0.5f, 4}});
    animator.Play("slide");
    RunFrames(15);
    EXPECT_EQ(lid.LocalPosition().y, 10) << "a parameter never set holds the clip still";
    animator.SetFloat("SlideSpeed", 0.5f);
    animator.speed = 2;
    // The rates multiply: 2 * 0.5 * 2 = 2, so 0.1 s plays 0.2 s of the clip and the lid rises 4 *
    // 0.2 / 0.5 = 1.6. Nine more frames bring it to 0.5 s, its end.
    RunFrames(6); // 0.1 s at twice the speed
    EXPECT_NEAR(lid.LocalPosition().y, 11.6f, 1e-3f);
    RunFrames(9);
    EXPECT_THAT(seen, ElementsAre("slide"));
}

TEST_F(AnimatorTest, ParametersAgainstThresholdsChooseTheClip) {
    using Test = Animator::Test;
    // A condition with no test, such as "Grounded", asks for a value other than zero.
    animator.AddTransition(
        {.from = "idle", .to = "open", .conditions = {{"Speed", Test::Above, 0.1f}, {"Grounded"}}});
    animator.AddTransition({.from = "open", .to = "idle", .conditions = {{"Speed", Test::Below, 0.1f}}});
    animator.AddTransition(
        {.to = "idle", .conditions = {{"Pose", Test::Equals, 2}, {"Grounded", Test::IsFalse}}});
    animator.Play("idle");
    // Parameters keep their values between calls, so the checks below depend on their order. The
    // seven frames they take are too few for "open" to reach its end at 0.5 s and go to "idle" by
    // itself.
    const auto clipAfter = [&](const char* parameter, float value) {
        animator.SetFloat(parameter, value);
        RunFrames(1);
        return std::string(animator.CurrentClip());
    };
    EXPECT_EQ(clipAfter("Speed", 0.5f), "idle") << "not grounded";
    EXPECT_EQ(clipAfter("Grounded", 1), "open");
    EXPECT_EQ(clipAfter("Speed", 0.1f), "open") << "0.1 is neither above nor below 0.1";
    EXPECT_EQ(clipAfter("Speed", 0.05f), "idle");
    EXPECT_EQ(clipAfter("Speed", 0.5f), "open");
    // "Pose" matches, but "Grounded" is still 1, and a transition needs its conditions met
    // together.
    EXPECT_EQ(clipAfter("Pose", 2), "open");
    EXPECT_EQ(clipAfter("Grounded", 0), "idle");
}

TEST_F(AnimatorTest, ACrossFadeEasesFromThePoseItFoundIntoTheNewClip) {
    animator.AddClip("up", 1).MoveY(lid, {{0, 4}, {1, 4}});
    animator.AddTransition({.to = "idle", .trigger = "Rest", .blend = 0.5f});
    animator.Play("up");
    RunFrames(6);
    animator.SetTrigger("Rest");
    // A quarter second is half of the blend: y is midway between 14 and 10, and the scale midway
    // between 1 and the 1.25 that "idle" has reached, since the new clip plays on during the fade.
    RunFrames(15);
    EXPECT_EQ(animator.CurrentClip(), "idle");
    EXPECT_NEAR(lid.LocalPosition().y, 12, 1e-3f) << "halfway back to rest";
    EXPECT_NEAR(lid.LocalScale().x, 1.125f, 1e-3f) << "halfway to the idle's 1.25";
    RunFrames(15);
    EXPECT_EQ(lid.LocalPosition().y, 10);
    EXPECT_NEAR(lid.LocalScale().x, 1.5f, 1e-3f);
}

} // namespace
} // namespace engine
