/*
 * Checks small parts of the interface one at a time, among them buttons, swipes, countdown texts,
 * popup openings, tutorial hints and effects. A test builds just the objects it needs in the scene
 * or on the canvas, moves time on with RunSeconds or Step, and reads the result. Touch handlers
 * append to the shared text `clicks`, so its content shows both which events came and in what
 * order. Switching an object off and on stands for a screen that closes and opens again.
 */
#include <cstdlib>
#include <ctime>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/paged_view.h"
#include "engine/ui/ui_fixture.h"
#include "screens/base/animation_ui_popup.h"
#include "screens/effects/auto_destructor.h"
#include "screens/effects/auto_random_value.h"
#include "screens/effects/camera_helpers.h"
#include "screens/effects/material_effects.h"
#include "screens/effects/motion.h"
#include "screens/kit/countdown.h"
#include "screens/tutorial/show_once.h"
#include "screens/tutorial/tut_hand.h"
#include "screens/widgets/auto_snap.h"
#include "screens/widgets/show_time.h"
#include "screens/widgets/swipe_manager.h"
#include "screens/widgets/touch_button.h"
#include "screens/widgets/ui_image_fill.h"

namespace game {
namespace {

class WidgetTest : public UiTest {
protected:
    static Object& NewObject(std::string name = "object") { return ActiveScene().Create(std::move(name)); }
};

TEST_F(WidgetTest, ATouchButtonFiresOnThePressAndRestsDuringItsCooldown) {
    auto& button = AddChild<TouchButton>(canvas, "touch").Sized(200, 200);
    auto& cooldown = NewObject().Add<ButtonCooldown>(button, 1.0f);
    // The handler reads IsPressed while it runs, so "click " shows that the event is raised during
    // the press itself. Once Press returns, the button is held but no longer freshly pressed.
    button.onClick.Add(button, [&] { clicks += button.IsPressed() ? "click " : "late "; });
    button.onReleased.Add(button, [&] { clicks += "up"; });

    Press({0, 0});
    EXPECT_EQ(clicks, "click ");
    EXPECT_TRUE(button.IsHold() && !button.IsPressed());
    Release({0, 0});
    EXPECT_EQ(clicks, "click up");

    cooldown.StartCooldown();
    RunSeconds(0.5f);
    EXPECT_EQ(Tapped({0, 0}), "");
    // Half of the one-second cooldown is still left, so the tap that follows works because
    // switching the cooldown off ends it early.
    cooldown.object.SetActive(false);
    EXPECT_EQ(Tapped({0, 0}), "click up");
}

TEST_F(WidgetTest, ASwipeRaisesEachDirectionThatItWentFarEnoughIn) {
    auto& swipes = NewObject().Add<SwipeManager>();
    swipes.OnSwipeLeft.Add(swipes, [&] { clicks += "L"; });
    swipes.OnSwipeRight.Add(swipes, [&] { clicks += "R"; });
    swipes.OnSwipeUp.Add(swipes, [&] { clicks += "U"; });
    swipes.OnSwipeDown.Add(swipes, [&] { clicks += "D"; });
    // Each axis is judged by itself: {60, 60} raises right and then up, while {-60, 10} raises
    // left alone. 40 falls short and 51 is enough, so the bound lies between them.
    const std::pair<Vec2, const char*> cases[] = {
        {{60, 60}, "RU"}, {{40, 0}, ""}, {{-60, 10}, "L"}, {{0, -51}, "D"}};
    for (const auto& [pixels, expected] : cases) {
        clicks.clear();
        Press({0, 0});
        // The distances are in screen pixels, and dividing by the canvas scale turns them into the
        // canvas units that the touch is given in.
        Release(pixels / CanvasScale());
        EXPECT_EQ(clicks, expected);
    }
}

TEST_F(WidgetTest, TheNextRewardIsCountedToMidnightUtcWhateverTheZone) {
    // In this notation EST5 is five hours behind UTC, and tzset makes the change take effect. It
    // is 30 seconds to midnight UTC but 18:59:30 in the zone, so counting to local midnight would
    // give 05:00:30.
    setenv("TZ", "EST5", 1);
    tzset();
    Clock::SetManual(DateTime(2026, 3, 10, 23, 59, 30));
    Label& label = AddChild<Label>(canvas, "time");
    NewObject().Add<ShowTime>(label).Init("Next Reward in: ", true);
    EXPECT_EQ(label.Text(), "Next Reward in: 00:00:30");
}

TEST(CountdownForms, KeepTheDaysThatTheyDoNotName) {
    const TimeSpan twoDays = TimeSpan::FromSeconds(49 * 3600 + 5 * 60 + 7);
    const TimeSpan minutes = TimeSpan::FromSeconds(5 * 60 + 7);
    // 49 hours are two days and one hour. Forms without a day unit carry the days in their hours,
    // except MinutesSeconds, which shows neither. Letters leaves out hours that are zero, while
    // Clock and HoursMinutes write them as 00, and Short names two units, starting from the
    // largest that is not zero.
    const std::tuple<Countdown::Format, std::string, std::string> cases[] = {
        {countdown::Clock, "49:05:07", "00:05:07"},     {countdown::MinutesSeconds, "05:07", "05:07"},
        {countdown::Letters, "49h 05m 07s", "05m 07s"}, {countdown::Short, "2d 1h", "5m 7s"},
        {countdown::DaysHours, "2d 01h", "0d 00h"},     {countdown::HoursMinutes, "49h 05m", "00h 05m"},
    };
    for (const auto& [format, long_, short_] : cases) {
        EXPECT_EQ(format(twoDays), long_);
        EXPECT_EQ(format(minutes), short_);
    }
}

TEST_F(WidgetTest, APopupsPartsComeInTurnAndItsButtonsLastEvenWhenItHasNoParts) {
    Object& screen = NewObject("screen");
    // The screen is put together while inactive, so that its opening starts with the parts and
    // times already in place.
    screen.SetActive(false);
    auto& opening = screen.Add<AnimationUIPopup>();
    const auto part = [&screen](std::string name) -> Object& { return screen.CreateChild(std::move(name)); };
    opening.boardPopup = part("board");
    opening.boardButton = part("buttons");
    for (const char* name : {"first", "second", "third"}) opening.objShowup.emplace_back(part(name));
    opening.timePopup = 0.3f;
    opening.duration = 0.6f;
    opening.delayElement = 0.1f;
    const auto grown = [](const Ref<Object>& object) { return object->LocalScale().x > 0; };

    screen.SetActive(true);
    // The first part starts when the board's 0.3 seconds are over and the second 0.1 later, so at
    // 0.35 seconds one has begun to grow and the other has not. The buttons wait for the last
    // part: still hidden at 0.75 seconds, they have begun by 0.85.
    RunSeconds(0.35f);
    EXPECT_TRUE(grown(opening.objShowup[0]));
    EXPECT_FALSE(grown(opening.objShowup[1]));
    RunSeconds(0.4f); // 0.75 s
    EXPECT_TRUE(grown(opening.objShowup[2]));
    EXPECT_FALSE(grown(opening.boardButton));
    RunSeconds(0.1f);
    EXPECT_TRUE(grown(opening.boardButton));

    // With no parts to wait for, the buttons must still come, and be at full size within 0.6
    // seconds.
    opening.objShowup.clear();
    screen.SetActive(false);
    screen.SetActive(true);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(opening.boardButton->LocalScale().x, 1);
}

TEST_F(WidgetTest, AFillClampsItsTargetAndIgnoresTinyChanges) {
    Image& image = AddChild<Image>(canvas, "bar");
    auto& fill = image.object.Add<UIImageFill>(image);
    // A duration of 0 applies the value at once, clamped from 1.5 to 1. The next target differs
    // from it by 0.005, which is too little to act on, so the fill stays at exactly 1.
    fill.SetValue(1.5f, 0);
    fill.SetValue(0.995f, 0.3f);
    RunSeconds(0.5f);
    EXPECT_EQ(image.FillAmount(), 1);
    fill.SetValue(0.25f, 0.3f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
}

TEST_F(WidgetTest, PagesTurnFiveSecondsAfterThePlayerLastDid) {
    auto& view = AddChild<PagedView>(canvas, "pages").Sized(600, 400);
    for (const char* page : {"a", "b", "c"}) view.AddPage(page);
    auto& snap = view.object.Add<AutoSnap>(view);
    RunSeconds(4);
    view.JumpToPage(2);
    // The player's move at 4 seconds restarts the five-second wait. At 8 seconds the last page is
    // still there, and by 9.2 it has turned, wrapping from page 2 to page 0.
    snap.OnPlayerSnap();
    RunSeconds(4);
    EXPECT_EQ(view.CurrentPage(), 2);
    RunSeconds(1.2f);
    EXPECT_EQ(view.CurrentPage(), 0);
}

TEST_F(WidgetTest, HintsOfOneNameShareTheirMark) {
    Object& first = NewObject("Hand");
    // The mark goes by the object's name. Once this Hand has been shown, another object called
    // Hand switches itself off, although it carries a different component.
    first.Add<ShowFirstTime>();
    Step();
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(NewObject("Hand").Add<ShowUntil>().object.IsActive());

    Object& other = NewObject("Arrow");
    auto& marker = other.Add<ShowUntil>();
    // Being shown is not enough to mark a ShowUntil: the first time round it comes back when
    // reactivated, and after MarkAsShowed it stays off.
    for (const bool isMarked : {false, true}) {
        Step();
        if (isMarked) marker.MarkAsShowed();
        other.SetActive(false);
        other.SetActive(true);
        EXPECT_NE(other.IsActive(), isMarked);
    }
}

TEST_F(WidgetTest, TheHandMayBeHiddenBeforeItMovesAndIsRewoundAfter) {
    Object& hand = NewObject();
    auto& tutorial = NewObject().Add<TutHand>();
    tutorial.transHands = hand;
    tutorial.listTransPoint = {NewObject().SetLocalPosition({4, 0, 0})};
    // Switched off before its first step, the hand must still play when it is switched on again.
    // After 1.5 seconds it is halfway to the point at 4, so near 2, and switching it off then puts
    // it back at 0.
    tutorial.object.SetActive(false);
    tutorial.object.SetActive(true);
    RunSeconds(1.5f);
    EXPECT_NEAR(hand.Position().x, 2, 0.1f);
    tutorial.object.SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(hand.Position().x, 0);
}

TEST_F(WidgetTest, DeactivatingAnEffectCancelsItsRemoval) {
    // A Ref tests false once its object is destroyed, so it can still be asked after the removal.
    const Ref<Object> effect = NewObject();
    effect->Add<AutoDestructor>();
    RunSeconds(1);
    // Switching the effect on again starts its time over. It is there one second later and gone
    // after 1.6, whereas the first countdown, had it gone on, would have removed it before the
    // two-second check.
    effect->SetActive(false);
    effect->SetActive(true);
    RunSeconds(1);
    EXPECT_TRUE(effect);
    RunSeconds(0.6f);
    EXPECT_FALSE(effect);
}

TEST_F(WidgetTest, AMaterialValueTurnsRoundExactlyAtItsBound) {
    auto& mesh = NewObject().Add<MeshRenderer>();
    mesh.object.Add<MaterialValueModifier>().speed = 0.4f;
    // Each step moves the value by 0.4. From 0.8 it would reach 1.2 but stops at 1.0 and turns,
    // and from 0.2 it stops at 0 in the same way; the overshoot is dropped and not carried into
    // the way back.
    for (const float expected : {0.4f, 0.8f, 1.0f, 0.6f, 0.2f, 0.0f, 0.4f}) {
        Step();
        EXPECT_NEAR(mesh.material.GetFloat("_MainTex"), expected, 1e-5f);
    }
}

TEST_F(WidgetTest, ARandomValueIsDrawnLateInItsClipUnlessItIsTheStopValue) {
    auto& animator = NewObject().Add<Animator>();
    animator.AddClip("idle", 1);
    auto& draw = animator.object.Add<AutoRandomValue>(animator, "idle");
    draw.valueParameter = "next";
    // Equal bounds leave the draw a single outcome, so the result can be checked exactly. Halfway
    // through the one-second clip nothing has changed yet; by its end 0 has become 3, while the
    // stop value is left alone.
    draw.minValue = draw.maxValue = 3;
    for (const int start : {0, draw.stopValue}) {
        animator.SetInteger("next", start);
        animator.Play("idle");
        RunSeconds(0.5f);
        EXPECT_EQ(animator.GetInteger("next"), start);
        RunSeconds(0.5f);
        EXPECT_EQ(animator.GetInteger("next"), start == 0 ? 3 : start);
    }
}

TEST_F(WidgetTest, ADraggedCameraMovesAgainstThePointerAndStopsAtItsBounds) {
    Object& camera = NewObject().SetLocalPosition({0, 0, -10});
    AddChild<ScrollCamera>(canvas, "scroll", camera, Vec2(20, 30)).Stretch();
    // The pointer goes right and down, so the camera goes left and up.
    Drag({0, 0}, {400, -400}, 5);
    EXPECT_EQ(camera.LocalPosition(), Vec3(-10, 30, 0));
}

TEST_F(WidgetTest, AJumperPausesWhileInactiveAndStartsOverAfter) {
    Object& jumper = NewObject();
    jumper.Add<Jumper>();
    RunSeconds(1);
    jumper.SetActive(false);
    // While inactive the jumper hangs at the height of 2 that it had reached. Switching it on puts
    // it back on the ground at once, before any step is run.
    RunSeconds(0.7f);
    EXPECT_NEAR(jumper.Position().y, 2, 0.01f);
    jumper.SetActive(true);
    EXPECT_NEAR(jumper.Position().y, 0, 0.01f);
}

} // namespace
} // namespace game
