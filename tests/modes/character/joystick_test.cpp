/*
 * Feeds touches and keys to the player's input and checks the steering, trigger and aim that come
 * out, then checks that the on-screen joysticks follow. The first tests pass hand-made frames
 * straight to Read; the later ones feed the platform and run whole frames, so the input is picked
 * up by the scene's own update. FPSPlayerInput is reached through a single Instance, and a second
 * copy is removed, so tests destroy theirs before another is made. Screen y grows downward and
 * steering y upward, so the sign of y turns on the way.
 */
#include <gmock/gmock.h>

#include "core/events/event_broker.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "modes/character/character/character.h"
#include "modes/character/input/fps_player_input.h"
#include "modes/character/input/joystick_manager.h"

namespace game {
namespace {

using platform::Key;
using platform::TouchPhase;

/// One frame of touches, in the order of the list.
platform::InputState Touches(std::initializer_list<platform::Touch> touches) {
    platform::InputState input;
    input.touches = touches;
    return input;
}

// Most cases depend on x alone, so y has a default that keeps a drag level.
platform::Touch At(int finger, TouchPhase phase, float x, float y = 800) {
    return {.fingerId = finger, .phase = phase, .position = {x, y}};
}

// Gives the input an object of its own, so that destroying input.object removes nothing else.
FPSPlayerInput& MakeInput() {
    return ActiveScene().Create("input").Add<FPSPlayerInput>();
}

// Each case replays a few frames into a new input and compares the state after the last one.
TEST(TwoThumbInput, SteersByDragOnTheLeftAndFiresOnTheRight) {
    struct Case {
        const char* what;
        std::vector<platform::InputState> frames;
        int width;
        // The drag from where the finger went down, over 300 pixels, with each axis held to 1 by
        // itself and y up. A drag of 450 right and 150 down gives 1.5, held to 1, and -0.5.
        Vec2 direction;
        /// The round's steering: as long as 1 at the ring's rim, 150 pixels here, and no longer.
        Vec2 steering;
        // Whether a finger on the right half is still down after the last frame.
        bool trigger;
    };
    // The halves are split by a whole number, and the middle belongs to neither: on a width of
    // 1081 the split is 540, so a touch at 540 fills no slot and one at 541 pulls the trigger. The
    // case of a finger at rest shows how the two vectors differ: steering is already 0 for the new
    // finger, while direction keeps its old lean until that finger moves.
    const Case cases[] = {
        {"a drag 450 right and 150 down leans fully right and half back, and steers the way it points",
         {Touches({At(0, TouchPhase::Began, 100, 500)}), Touches({At(0, TouchPhase::Moved, 550, 650)})},
         1080,
         {1, -0.5f},
         glm::normalize(Vec2(3, -1)),
         false},
        {"a drag inside the ring",
         {Touches({At(0, TouchPhase::Began, 100, 500)}), Touches({At(0, TouchPhase::Moved, 160, 460)})},
         1080,
         Vec2(60, 40) / 300.0f,
         Vec2(60, 40) / 150.0f,
         false},
        {"the second finger down on the left steers, and the first one's moves and end are ignored",
         {Touches({At(0, TouchPhase::Began, 100, 500)}), Touches({At(1, TouchPhase::Began, 200, 500)}),
          Touches({At(1, TouchPhase::Moved, 200, 350), At(0, TouchPhase::Moved, 400, 500)}),
          Touches({At(0, TouchPhase::Ended, 400, 500)})},
         1080,
         {0, 0.5f},
         {0, 1},
         false},
        {"a second finger down on the left rests under its knob until it moves, and leaves the lean as it "
         "was",
         {Touches({At(0, TouchPhase::Began, 100, 500)}), Touches({At(0, TouchPhase::Moved, 400, 500)}),
          Touches({At(1, TouchPhase::Began, 200, 600)})},
         1080,
         {1, 0},
         {0, 0},
         false},
        {"exactly half way across a screen 1081 wide fills no slot",
         {Touches({At(0, TouchPhase::Began, 540)}), Touches({At(0, TouchPhase::Moved, 300)})},
         1081,
         {0, 0},
         {0, 0},
         false},
        {"a finger on the right holds the trigger",
         {Touches({At(0, TouchPhase::Began, 541)})},
         1081,
         {0, 0},
         {0, 0},
         true},
        {"lifting the trigger finger lets go",
         {Touches({At(0, TouchPhase::Began, 900)}), Touches({At(0, TouchPhase::Ended, 900)})},
         1080,
         {0, 0},
         {0, 0},
         false},
        {"a cancelled trigger finger lets go too",
         {Touches({At(0, TouchPhase::Began, 900)}), Touches({At(0, TouchPhase::Cancelled, 900)})},
         1080,
         {0, 0},
         {0, 0},
         false},
        {"a cancelled steering finger stops the figure",
         {Touches({At(0, TouchPhase::Began, 100)}), Touches({At(0, TouchPhase::Moved, 400)}),
          Touches({At(0, TouchPhase::Cancelled, 400)})},
         1080,
         {0, 0},
         {0, 0},
         false},
        {"both thumbs at once",
         {Touches({At(0, TouchPhase::Began, 100), At(1, TouchPhase::Began, 900)}),
          Touches({At(0, TouchPhase::Moved, 40, 800), At(1, TouchPhase::Stationary, 900)})},
         1080,
         {-0.2f, 0},
         {-0.4f, 0},
         true},
    };
    platform::SetScreenSize({1080, 1920}); // one screen pixel to a design pixel
    for (const Case& c : cases) {
        FPSPlayerInput& input = MakeInput();
        // The width that splits the halves is passed in here, apart from the screen size set
        // above, which is how one case can use 1081.
        for (const platform::InputState& frame : c.frames) input.Read(frame, c.width);
        EXPECT_NEAR(input.touchDirection.x, c.direction.x, 1e-6f) << c.what;
        EXPECT_NEAR(input.touchDirection.y, c.direction.y, 1e-6f) << c.what;
        EXPECT_NEAR(input.steering.x, c.steering.x, 1e-6f) << c.what;
        EXPECT_NEAR(input.steering.y, c.steering.y, 1e-6f) << c.what;
        EXPECT_EQ(input.trigger, c.trigger) << c.what;
        // Destroyed at once, so that the next case's input is not taken for a second copy.
        input.object.DestroyNow();
    }
}

TEST(TwoThumbInput, EmptiesASlotOnlyWhenItsOwnFingerEnds) {
    FPSPlayerInput& input = MakeInput();
    input.Read(Touches({At(3, TouchPhase::Began, 100, 500)}), 1080);
    EXPECT_EQ(input.DirectionTouch(), 3);
    EXPECT_EQ(input.touchOrigin, Vec2(100, 500));
    // Finger 4 goes down and up within one frame on the right half. Touches are handled in list
    // order, so the trigger is free again by the end of the frame.
    input.Read(Touches({At(4, TouchPhase::Began, 700), At(4, TouchPhase::Ended, 700)}), 1080);
    EXPECT_EQ(input.DirectionTouch(), 3) << "a trigger finger's end is no steering finger's";
    EXPECT_FALSE(input.trigger);
    // Now the finger that owns the slot ends, and the slot goes back to kNoFinger.
    input.Read(Touches({At(3, TouchPhase::Ended, 100, 500)}), 1080);
    EXPECT_EQ(input.DirectionTouch(), FPSPlayerInput::kNoFinger);
    EXPECT_EQ(input.touchOrigin, Vec2(-1, 500)) << "only x is forgotten";
    input.object.DestroyNow();
}

TEST(TwoThumbInput, KeysSteerWhileNoFingerDoesAndTheTriggerFingerAims) {
    FPSPlayerInput& input = MakeInput();
    platform::InputState keys;
    // Sets one bit for each held key, from zero on every call, so no key carries over from the
    // last one. The touches in keys are not reset and stay until assigned again.
    const auto hold = [&](std::initializer_list<Key> held) {
        keys.keysHeld = 0;
        for (Key key : held) keys.keysHeld |= uint64_t{1} << static_cast<int>(key);
        input.Read(keys, 1080);
        return input.touchDirection;
    };
    EXPECT_EQ(hold({Key::W, Key::D}), Vec2(1, 1));
    EXPECT_EQ(hold({Key::Down, Key::Left}), Vec2(-1, -1));
    EXPECT_EQ(hold({Key::A, Key::D}), Vec2(0, 0)) << "opposite keys cancel";
    EXPECT_EQ(hold({}), Vec2(0, 0));

    // The finger has gone down but not moved, so its lean is zero, and that zero wins over W.
    keys.touches = {At(0, TouchPhase::Began, 100)};
    EXPECT_EQ(hold({Key::W}), Vec2(0, 0)) << "a steering finger rules over the keys";
    keys.touches = {At(1, TouchPhase::Began, 800)};
    hold({});
    // Screen y grows downward, so a delta of (30, -10) has to come out as an aim of (30, 10).
    keys.touches = {{.fingerId = 1, .phase = TouchPhase::Moved, .position = {830, 790}, .delta = {30, -10}}};
    hold({});
    EXPECT_EQ(input.lookDelta, Vec2(30, 10)) << "up the screen aims up";
    // The aim is one frame's movement, not a sum: a frame without touches brings it back to zero
    // although finger 1 was never lifted.
    keys.touches = {};
    hold({});
    EXPECT_EQ(input.lookDelta, Vec2(0, 0));
    input.object.DestroyNow(); // the next test makes its own
}

TEST(TwoThumbInput, ReadsTheFingersOfEachFrame) {
    platform::SetScreenSize({1080, 1920});
    FPSPlayerInput& input = MakeInput();
    EXPECT_EQ(FPSPlayerInput::Instance(), &input);
    // Held through a Ref, which reads as null once the object is destroyed, so it can be tested
    // after the frames have run.
    const Ref<Object> second = &MakeInput().object;
    // The scene runs first and reads what was fed; only then is the input frame closed. The other
    // way round, the scene would run after its input had been ended.
    const auto frame = [] {
        RunFrame(1 / 60.0f);
        platform::EndInputFrame();
    };
    platform::FeedTouchDown(0, {200, 1000});
    platform::FeedTouchDown(1, {900, 1000});
    frame();
    // From y 1000 to 700 is 300 pixels up, a full lean of 1 on the y axis.
    platform::FeedTouchMove(0, {200, 700});
    frame();
    EXPECT_EQ(input.touchDirection, Vec2(0, 1));
    EXPECT_TRUE(input.trigger);
    EXPECT_FALSE(second) << "a second copy goes";

    platform::CancelAllInput(); // the game lost the focus
    frame();
    EXPECT_EQ(input.touchDirection, Vec2(0, 0));
    EXPECT_FALSE(input.trigger);
    input.object.DestroyNow();
}

// Runs at half the design width and at a taller screen, since a mix-up of screen and design pixels
// would not show where the two are equal.
TEST(JoystickManager, KeepsTheKnobUnderTheThumbUpToTheRimOnEverySize) {
    for (const platform::ScreenSize size :
         {platform::ScreenSize{540, 960}, platform::ScreenSize{1080, 2400}}) {
        platform::SetScreenSize(size);
        // Screen pixels to one design pixel. The drags below are written in design pixels and
        // multiplied by it, so they cover the same share of the ring on both screens.
        const float scale = CanvasScale();
        FPSPlayerInput& input = MakeInput();
        ASSERT_EQ(FPSPlayerInput::Instance(), &input);
        Object& canvas = ActiveScene().Create("canvas");
        canvas.Add<Canvas>();
        JoystickManager& joysticks = AddChild<JoystickManager>(canvas, "joysticks");
        const FloatingJoystick& stick = joysticks.floatingJoystick;
        const auto frame = [] {
            RunFrame(1 / 60.0f);
            platform::EndInputFrame();
        };
        // Brings a canvas position into screen pixels, where it can be compared with the touch.
        const auto onScreen = [](const Object& part) { return CanvasToScreen(Vec2(part.Position())); };
        frame();
        // In the left half, which steers, and low on the screen: (108, 768) on the smaller one.
        const Vec2 down(0.2f * size.width, 0.8f * size.height);
        platform::FeedTouchDown(0, {down.x, down.y});
        frame();
        EXPECT_LT(glm::distance(onScreen(stick.pad.object), down), 1)
            << size.width << ": the ring comes to it";

        // Inside the rim the knob is where the thumb is, and the figure runs at part speed.
        const Vec2 inside = down + Vec2(60, -80) * scale;
        platform::FeedTouchMove(0, {inside.x, inside.y});
        frame();
        EXPECT_LT(glm::distance(onScreen(stick.knob.object), inside), 1) << size.width;
        EXPECT_NEAR(glm::length(input.steering), 100 / FloatingJoystick::kRadius, 1e-4f) << size.width;

        // Past it the knob stays on the rim, the way the thumb points, and deflection is full.
        const Vec2 beyond = down + Vec2(400, -200) * scale;
        // An offset of 400 and 200 is about 447 long, well outside the ring, so the knob must stop
        // short of the thumb.
        platform::FeedTouchMove(0, {beyond.x, beyond.y});
        frame();
        const Vec2 lean = onScreen(stick.knob.object) - down;
        EXPECT_NEAR(glm::length(lean), FloatingJoystick::kRadius * scale, 1) << size.width;
        // The dot product of two unit vectors is 1 only when they point the same way, so the knob
        // was pulled in along the drag and not held on each axis by itself.
        EXPECT_NEAR(glm::dot(glm::normalize(lean), glm::normalize(beyond - down)), 1, 1e-4f) << size.width;
        EXPECT_NEAR(glm::length(input.steering), 1, 1e-5f) << size.width;
        // The drag went 400 across and 200 up, so x must stay twice y after shortening.
        EXPECT_NEAR(input.steering.x, 2 * input.steering.y, 1e-5f) << "the way on screen, y up";

        platform::FeedTouchUp(0, {beyond.x, beyond.y});
        frame();
        // Both go before the next size, which builds its own canvas and input.
        canvas.DestroyNow();
        input.object.DestroyNow();
    }
}

// Two figures exist but one is marked as the player, so each closet event can be sent for the
// wrong figure first.
TEST(JoystickManager, GivesTheLookAreaTheWholeScreenOnlyWhileThePlayerHides) {
    Character& zombie = ActiveScene().Create("zombie").Add<Character>();
    Character& player = ActiveScene().Create("player").Add<Character>();
    player.SetIsPlayer(true);
    ActiveScene().Create("broker").Add<EventBroker>();
    Object& canvas = ActiveScene().Create("canvas");
    canvas.Add<Canvas>();
    JoystickManager& joysticks = AddChild<JoystickManager>(canvas, "joysticks");
    RunFrame(0);
    // The left edge of the look area as a share of the screen: 0.5 leaves it the right half, 0 the
    // full width.
    const auto lookFrom = [&] { return joysticks.rotationalJoystick.rect.AnchorMin().x; };
    EXPECT_TRUE(joysticks.floatingJoystick.object.IsActive());
    EXPECT_EQ(lookFrom(), 0.5f);

    joysticks.OnPlayerInCloset(zombie);
    EXPECT_TRUE(joysticks.floatingJoystick.object.IsActive()) << "another figure in a closet changes nothing";
    joysticks.OnPlayerInCloset(player);
    EXPECT_FALSE(joysticks.floatingJoystick.object.IsActive());
    EXPECT_EQ(lookFrom(), 0);
    EXPECT_EQ(joysticks.rotationalJoystick.rect.AnchorMax(), Vec2(1, 1));
    // Another figure coming out must not give the left half back while the player still hides.
    joysticks.OnPlayerOutCloset(zombie);
    EXPECT_EQ(lookFrom(), 0);
    joysticks.OnPlayerOutCloset(player);
    EXPECT_TRUE(joysticks.floatingJoystick.object.IsActive());
    EXPECT_EQ(lookFrom(), 0.5f);

    // The stick is switched off first, so that the level's start has something to undo.
    joysticks.DisableFloatingJoystick();
    EventBroker::Instance()->EmitStartLevelEvent();
    EXPECT_TRUE(joysticks.floatingJoystick.object.IsActive()) << "a level starts with both";
}

} // namespace
} // namespace game
