/*
 * Feeds touches, mouse and keys into the input state and compares what each frame reports. Play
 * runs a script of steps: it feeds events, writes the whole state as one line of text, compares it
 * and then ends the frame. The state is global and carries over from step to step, so a step only
 * makes sense after those before it. Touches and the primary pointer are reported side by side,
 * because the pointer follows just one finger or the mouse.
 */
#include "platform/input.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

namespace platform {
namespace {

std::string Describe(const Touch& touch) {
    // Indexed by the phase's value, so the names must stand in the order of the enum.
    static constexpr const char* kPhases[] = {"began", "moved", "stationary", "ended", "cancelled"};
    return fmt::format("{} {} {},{}", touch.fingerId, kPhases[static_cast<int>(touch.phase)],
                       touch.position.x, touch.position.y);
}

/// Every touch of the present frame, then the primary pointer: "down", "up" or "-" with its changes.
std::string Frame() {
    const InputState& input = Input();
    std::string text;
    for (const Touch& touch : input.touches) text += Describe(touch) + "; ";
    text += input.held ? "down" : "up";
    if (input.pressed) text += " pressed";
    if (input.released) text += " released";
    if (input.cancelled) text += " cancelled";
    return text + fmt::format(" {},{}", input.pointer.x, input.pointer.y);
}

struct Step {
    std::function<void()> feed;
    std::string expected;
};

void Play(const std::vector<Step>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].feed();
        EXPECT_EQ(Frame(), steps[i].expected) << "frame " << i;
        // Must come after the comparison: ending the frame clears the pressed and released flags
        // and moves the touches on to their next phase.
        EndInputFrame();
    }
}

void Nothing() {}

TEST(Touches, EachFingerGoesThroughItsPhasesOneFrameAtATime) {
    Play({
        {[] {
             FeedTouchDown(0, {10, 20});
         },
         "0 began 10,20; down pressed 10,20"},
        {Nothing, "0 stationary 10,20; down 10,20"},
        {[] {
             FeedTouchMove(0, {15, 20});
         },
         "0 moved 15,20; down 15,20"},
        {[] {
             // A move to the same place is no movement, so the finger counts as stationary.
             FeedTouchMove(0, {15, 20});
         },
         "0 stationary 15,20; down 15,20"},
        {[] {
             // Finger 0 is down, so the free id is 1. The pointer stays with the first finger.
             EXPECT_TRUE(FeedTouchDown(FreeFingerId(), {300, 40}));
         },
         "0 stationary 15,20; 1 began 300,40; down 15,20"},
        // The second finger never has the pointer, even once the first is gone.
        {[] {
             FeedTouchMove(1, {310, 40});
             FeedTouchUp(0, {16, 21});
         },
         "0 ended 16,21; 1 moved 310,40; up released 16,21"},
        {[] {
             FeedTouchMove(1, {320, 40});
         },
         "1 moved 320,40; up 16,21"},
        {[] {
             // Id 0 is free again, but while finger 1 is down the new touch does not become the
             // primary one. Touches are listed in the order they came down, hence 1 before 0.
             EXPECT_EQ(FreeFingerId(), 0);
             FeedTouchDown(0, {50, 50});
         },
         "1 stationary 320,40; 0 began 50,50; up 16,21"},
        {[] { FeedTouchCancel(1); }, "1 cancelled 320,40; 0 stationary 50,50; up 16,21"},
        {[] {
             FeedTouchUp(0, {50, 50});
         },
         "0 ended 50,50; up 16,21"},
        {Nothing, "up 16,21"},
    });
}

TEST(Touches, AFingerLiftedInTheFrameItCameDownEndsInTheNext) {
    Play({
        {[] {
             // Down, move and up arrive in a single frame. The touch begins at its last moved
             // position 3,4 and keeps its end at 5,6 for the next frame, so neither phase is lost.
             // The pointer doesn't wait: it is pressed and released at once.
             FeedTouchDown(4, {1, 2});
             FeedTouchMove(4, {3, 4});
             FeedTouchUp(4, {5, 6});
         },
         "4 began 3,4; up pressed released 5,6"},
        {[] {
             // The finger's end is already settled, so a late move is refused and changes nothing.
             EXPECT_FALSE(FeedTouchMove(4, {9, 9}));
         },
         "4 ended 5,6; up 5,6"},
        {Nothing, "up 5,6"},
    });
}

TEST(Touches, ACancelledPrimaryFingerLetsThePointerGoWithoutAClick) {
    Play({
        {[] {
             FeedTouchDown(0, {1, 1});
         },
         "0 began 1,1; down pressed 1,1"},
        {[] {
             FeedTouchDown(1, {2, 2});
             // Finger 1 came down in this very frame, so it is shown as begun first and as
             // cancelled a frame later. Finger 0 is cancelled at once, and the pointer is released
             // with the cancelled flag.
             CancelAllInput();
         },
         "0 cancelled 1,1; 1 began 2,2; up released cancelled 1,1"},
        {Nothing, "1 cancelled 2,2; up 1,1"},
        {Nothing, "up 1,1"},
    });
}

TEST(Touches, TheMouseIsFingerZeroWhileItsButtonIsHeld) {
    Play({
        {[] {
             // Without a button held, the mouse moves the pointer but makes no touch.
             FeedPointerMove({5, 5});
         },
         "up 5,5"},
        {[] {
             FeedPointerPress({6, 6});
         },
         "0 began 6,6; down pressed 6,6"},
        {[] {
             FeedPointerMove({8, 6});
         },
         "0 moved 8,6; down 8,6"},
        {[] {
             // The mouse occupies id 0 while its button is down, so a real finger gets 1.
             FeedTouchDown(FreeFingerId(), {100, 100});
         },
         "0 stationary 8,6; 1 began 100,100; down 8,6"},
        {[] {
             FeedPointerRelease({9, 6});
         },
         "0 ended 9,6; 1 stationary 100,100; up released 9,6"},
        // With a finger on finger 0, the mouse has the pointer and no finger of its own.
        {[] {
             FeedTouchUp(1, {100, 100});
             FeedTouchDown(0, {7, 7});
         },
         "1 ended 100,100; 0 began 7,7; down pressed 7,7"},
        {[] {
             // The press takes the pointer over from finger 0, which goes on as a touch. Its next
             // move to 8,8 therefore leaves the pointer at 3,3.
             FeedPointerPress({3, 3});
         },
         "0 stationary 7,7; down pressed 3,3"},
        {[] {
             FeedTouchMove(0, {8, 8});
         },
         "0 moved 8,8; down 3,3"},
        {[] {
             // The pointer does not return to finger 0, although that finger is still down.
             FeedPointerRelease({3, 3});
         },
         "0 stationary 8,8; up released 3,3"},
    });
}

TEST(Keys, AreHeldFromDownToUpAndLetGoWhenInputIsCancelled) {
    EXPECT_EQ(ParseKey("w"), Key::W);
    EXPECT_EQ(ParseKey("D"), Key::D);
    EXPECT_EQ(ParseKey("Down"), Key::Down);
    EXPECT_EQ(ParseKey("ww"), std::nullopt);

    FeedKeyDown(Key::W);
    FeedKeyDown(Key::Left);
    EXPECT_TRUE(Input().KeyPressed(Key::W) && Input().KeyHeld(Key::W));
    EndInputFrame();
    EXPECT_FALSE(Input().KeyPressed(Key::W));
    EXPECT_TRUE(Input().KeyHeld(Key::W) && Input().KeyHeld(Key::Left));

    FeedKeyUp(Key::W);
    // S was never down, so letting it go must not count as a release.
    FeedKeyUp(Key::S);
    EXPECT_TRUE(Input().KeyReleased(Key::W) && !Input().KeyHeld(Key::W));
    EXPECT_FALSE(Input().KeyReleased(Key::S));
    EndInputFrame();
    EXPECT_FALSE(Input().KeyReleased(Key::W));

    // A whole keystroke in one call: the key counts as pressed in this frame but is not held.
    FeedKey(Key::A);
    EXPECT_TRUE(Input().KeyPressed(Key::A) && !Input().KeyHeld(Key::A));
    // Left has been held since the start of the test, so cancelling has to release it.
    CancelAllInput();
    EXPECT_TRUE(Input().KeyReleased(Key::Left) && !Input().KeyHeld(Key::Left));
}

} // namespace
} // namespace platform
