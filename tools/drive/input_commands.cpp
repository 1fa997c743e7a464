// The player's finger and keyboard.

#include "drive/command.h"
#include "drive/ui_search.h"

namespace game {
namespace {

// Takes the next word off the arguments and checks it before anything is fed, so a misspelt name
// throws and leaves the keyboard as it was.
platform::Key KeyNamed(Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::optional<platform::Key> key = platform::ParseKey(name);
    if (!key) throw DriverError("unknown key: " + name);
    return *key;
}

void PressKey(Driver& driver, Arguments& arguments, Json&) {
    driver.PressKey(KeyNamed(arguments));
}

// Leaves the key down when the command ends. Later commands run with it held, until `keyup` names
// the same key.
void HoldKey(Driver& driver, Arguments& arguments, Json&) {
    const platform::Key key = KeyNamed(arguments);
    // Downs and ups have to alternate for a key, so a second `keydown` without a `keyup` between
    // is refused here, as is a `keyup` for a key that is up in LetGoKey.
    if (platform::Input().KeyHeld(key)) throw DriverError("the key is already held");
    platform::FeedKeyDown(key);
    driver.RunFrames(1);
}

void LetGoKey(Driver& driver, Arguments& arguments, Json&) {
    const platform::Key key = KeyNamed(arguments);
    if (!platform::Input().KeyHeld(key)) throw DriverError("the key is not held");
    platform::FeedKeyUp(key);
    driver.RunFrames(1);
}

/// One finger's phase in the next frame. A finger that stays still is given where it is.
void Touch(Driver& driver, Arguments& arguments, Json&) {
    const double id = arguments.Number();
    // The cast drops a fraction, so 1.5 would become 1 and no longer equal the number given, while
    // 2 passes.
    if (id < 0 || id != static_cast<int>(id)) throw DriverError("a finger id is a whole number from 0");
    const int finger = static_cast<int>(id);
    const std::string phaseName = arguments.Word();
    const std::optional<platform::TouchPhase> phase = platform::ParseTouchPhase(phaseName);
    if (!phase) throw DriverError("unknown phase: " + phaseName);
    const Vec2 point = arguments.Point();
    const platform::ScreenPoint position{point.x, point.y};

    using enum platform::TouchPhase;
    const platform::Touch* touch = platform::Input().FindTouch(finger);
    // A lifted finger may still be found with its last phase. Ended and Cancelled count as off the
    // screen, so that the same id can begin again.
    const bool isDown = touch && touch->phase != Ended && touch->phase != Cancelled;
    // Began needs the finger up and the other phases need it down: Moved for finger 0 without an
    // earlier Began answers "finger 0 is not on the screen".
    if (*phase == Began ? isDown : !isDown) {
        throw DriverError(fmt::format("finger {} is {}on the screen", finger, isDown ? "already " : "not "));
    }
    // Compared exactly, with no tolerance. A point that differs at all has to be given as Moved.
    if (*phase == Stationary && (touch->position.x != point.x || touch->position.y != point.y)) {
        throw DriverError(fmt::format("finger {} is at {} {}", finger, touch->position.x, touch->position.y));
    }
    // At most one of these holds. Stationary feeds nothing, yet the frame below still runs, so
    // time passes under a resting finger.
    if (*phase == Began) platform::FeedTouchDown(finger, position);
    if (*phase == Moved) platform::FeedTouchMove(finger, position);
    if (*phase == Ended) platform::FeedTouchUp(finger, position);
    if (*phase == Cancelled) platform::FeedTouchCancel(finger);
    driver.RunFrames(1);
}

void Drag(Driver& driver, Arguments& arguments, Json&) {
    // The two points are read in statements of their own, because words come off the arguments in
    // order and C++ leaves open which argument of a call is evaluated first.
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    driver.Drag(from, to, arguments.Seconds(0.3));
}

void Wheel(Driver& driver, Arguments& arguments, Json&) {
    platform::FeedWheel(static_cast<float>(arguments.Number()));
    driver.RunFrames(1);
}

void ClickByName(Driver& driver, Arguments& arguments, Json& answer) {
    if (arguments.IsEmpty()) throw DriverError("a name is missing");
    // Takes all the remaining text, so a caption may hold spaces. The answer carries the full
    // path, which tells the caller which item a short name led to.
    answer.Set("path", Click(driver, arguments.Rest()).path);
}

} // namespace

// Each entry pairs a usage text with its handler. Handlers take their words in the order in which
// the usage text lists them, so the two have to be changed together.
Commands InputCommands() {
    return {
        {"tap X Y", [](Driver& driver, Arguments& arguments, Json&) { driver.Tap(arguments.Point()); }},
        {"click NAME_OR_CAPTION", ClickByName},
        {"press X Y", [](Driver& driver, Arguments& arguments, Json&) { driver.Press(arguments.Point()); }},
        {"move X Y", [](Driver& driver, Arguments& arguments, Json&) { driver.Move(arguments.Point()); }},
        {"release X Y",
         [](Driver& driver, Arguments& arguments, Json&) { driver.Release(arguments.Point()); }},
        {"drag X Y TO_X TO_Y [SECONDS]", Drag},
        {"wheel NOTCHES", Wheel},
        {"key NAME", PressKey},
        {"keydown NAME", HoldKey},
        {"keyup NAME", LetGoKey},
        {"touch ID PHASE X Y", Touch},
        {"type TEXT", [](Driver& driver, Arguments& arguments, Json&) { driver.Type(arguments.Rest()); }},
    };
}

} // namespace game
