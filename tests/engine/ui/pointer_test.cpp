/*
 * Feeds presses, moves and touches through the platform's input and checks which handlers run.
 * AddButton puts buttons of 200 by 100 in the middle unless they are moved, and a click adds the
 * button's name to `clicks`, so a string shows both what was hit and in what order. Tapped clears
 * that string first; tests that use Press and Release directly empty it with std::exchange between
 * steps.
 */
#include "engine/ui/box.h"
#include "engine/ui/group.h"
#include "engine/ui/inspect.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_input.h"

namespace engine {
namespace {

using UiPointer = UiTest;

TEST_F(UiPointer, ATapGoesFrontToBackThroughBlockersGroupsAndCanvases) {
    AddButton(canvas, "back");
    Group& popup = AddChild<Group>(canvas, "popup").Stretch();
    Box& dimmer = AddChild<Box>(popup, "dimmer").Stretch();
    // A plain box is drawn in front but lets the tap through until it is made blocking.
    EXPECT_EQ(Tapped({0, 0}), "back");
    dimmer.Blocking();
    EXPECT_EQ(Tapped({0, 0}), "");

    Button& front = AddButton(popup, "front");
    EXPECT_EQ(Tapped({0, 0}), "front");
    front.SetInteractable(false);
    // A disabled button still stops the tap; it does not pass it on to what lies behind.
    EXPECT_EQ(Tapped({0, 0}), "");
    front.SetInteractable(true);
    popup.SetInteractable(false);
    EXPECT_EQ(Tapped({0, 0}), "");
    // Ignoring taps and letting them through are separate settings: only this one opens the way to
    // the button behind.
    popup.SetBlocksInput(false);
    EXPECT_EQ(Tapped({0, 0}), "back");

    Canvas& inner = AddChild<Canvas>(canvas, "inner");
    // First among its siblings, so it lies behind the others until its sort order outranks that.
    inner.object.SetSiblingIndex(0);
    AddButton(inner, "raised");
    EXPECT_EQ(Tapped({0, 0}), "back");
    inner.SetSortOrder(5);
    EXPECT_EQ(Tapped({0, 0}), "raised");
    inner.SetEnabled(false);
    EXPECT_EQ(Tapped({0, 0}), "back");
}

TEST_F(UiPointer, HitsRespectClippingTurningAndScale) {
    Clipper& window = AddChild<Clipper>(canvas, "window").Sized(200, 400);
    Button& button = AddButton(window, "b").At(100, 0);
    EXPECT_EQ(Tapped({90, 0}), "b");
    // Inside the button, which reaches from 0 to 200, but beyond the window's edge at 100.
    EXPECT_EQ(Tapped({110, 0}), "");

    button.At(0, 0).Turned(45);
    // Both points are about 85 from the middle. Along the turned button that is within its half
    // length of 100; across it, it is beyond the half height of 50.
    EXPECT_EQ(Tapped({60, 60}), "b");
    EXPECT_EQ(Tapped({-60, 60}), "");
    button.Scaled(0);
    EXPECT_EQ(Tapped({0, 0}), "");
}

TEST_F(UiPointer, PressesAndReleasesPairUpHoweverThePressEnds) {
    Button& button = AddButton(canvas, "!");
    button.onPress.Add(button, [&] { clicks += "("; });
    button.onRelease.Add(button, [&] { clicks += ")"; });

    Press({0, 0});
    Move({500, 0});
    Move({50, 0});
    Release({50, 0});
    // Leaving the button releases it and coming back presses it again; the click follows the last
    // release.
    EXPECT_EQ(std::exchange(clicks, {}), "()()!");

    Press({0, 0});
    Release({500, 0});
    EXPECT_EQ(std::exchange(clicks, {}), "()");

    Press({0, 0});
    // Hiding the button during a press must give the release but no click, even though the pointer
    // is let go over its place.
    button.object.SetActive(false);
    Release({0, 0});
    EXPECT_EQ(std::exchange(clicks, {}), "()");

    button.object.SetActive(true);
    // Fed without a Step, so that press and release arrive in the same frame.
    platform::FeedPointerPress({270, 480});
    Release({0, 0});
    EXPECT_EQ(clicks, "()!") << "a whole tap within one frame";
}

TEST_F(UiPointer, APressThatTheSystemTakesAwayIsNoClickAndAFingerTapsAsTheMouseDoes) {
    Button& button = AddButton(canvas, "!");
    button.onRelease.Add(button, [&] { clicks += ")"; });
    const Vec2 middle = CanvasToScreen({0, 0});

    platform::FeedTouchDown(0, {middle.x, middle.y});
    Step();
    platform::CancelAllInput();
    Step();
    EXPECT_EQ(std::exchange(clicks, {}), ")");

    platform::FeedTouchDown(3, {middle.x, middle.y});
    Step();
    // A second finger lands elsewhere in the frame in which the first lifts; the first must still
    // get its click.
    platform::FeedTouchDown(4, {0, 0});
    platform::FeedTouchUp(3, {middle.x, middle.y});
    Step();
    EXPECT_EQ(std::exchange(clicks, {}), ")!");
}

TEST_F(UiPointer, APressThatClosesItsButtonDoesNotFallThroughToTheWorld) {
    Button& button = AddButton(canvas, "b");
    button.onPress.Add(button, [&] { button.object.DestroyNow(); });
    Press({0, 0});
    // The button is already gone, but the press began on it and counts as the UI's until it is let
    // go. Only the next press belongs to the world.
    EXPECT_TRUE(IsPointerOverUi());
    Release({0, 0});
    EXPECT_TRUE(IsPointerOverUi());
    Press({0, 0});
    EXPECT_FALSE(IsPointerOverUi());
}

TEST_F(UiPointer, OneToggleOfAGroupStaysOn) {
    auto& group = canvas.object.Add<ToggleGroup>();
    Toggle& left = AddChild<Toggle>(canvas, "left", true).Sized(100, 100).At(-100, 0).Join(group);
    Toggle& right = AddChild<Toggle>(canvas, "right").Sized(100, 100).At(100, 0).Join(group);
    Tap({100, 0});
    // Tapping the toggle that is on must not turn it off, or the group would have none.
    Tap({100, 0});
    EXPECT_FALSE(left.IsOn());
    EXPECT_TRUE(right.IsOn());
}

TEST_F(UiPointer, InspectionReportsWhatIsSeenAndWhatATapWouldReach) {
    AddChild<Label>(AddButton(canvas, "play").At(0, 100), "caption", "Play");
    // A group with an alpha of 0 hides its label, so neither it nor the button far outside the
    // view is listed.
    AddChild<Label>(AddChild<Group>(canvas, "faded", 0), "ghost", "Boo");
    AddButton(canvas, "away").At(5000, 0);
    Blocker& popup = AddChild<Blocker>(canvas, "popup").Stretch();
    AddChild<Label>(popup, "title", "Far too long").Sized(50, 50);
    AddButton(popup, "buy").At(0, -300).SetInteractable(false);

    std::string seen;
    for (const UiItem& item : InspectUi()) {
        seen += fmt::format("{} '{}' {:.0f}{}{}{}{}\n", item.path, item.text, item.center.y,
                            item.button ? " button" : "", item.enabled ? "" : " disabled",
                            item.reachable ? "" : " covered", item.overflows ? " overflows" : "");
    }
    // Heights are in pixels from the top, two design units each: 480 - 100 / 2 = 430. The popup
    // covers the play button, whose text comes from its caption; a disabled button can still be
    // reachable.
    EXPECT_EQ(seen,
              "canvas/play 'Play' 430 button covered\n"
              "canvas/play/caption 'Play' 430 covered\n"
              "canvas/popup/title 'Far too long' 480 overflows\n"
              "canvas/popup/buy '' 630 button disabled\n");
}

} // namespace
} // namespace engine
