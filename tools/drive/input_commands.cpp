// The player's finger and keyboard.

#include "drive/command.h"
#include "drive/ui_search.h"

namespace game {
namespace {

void PressKey(Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.Word();
    const std::optional<platform::Key> key = platform::ParseKey(name);
    if (!key) throw DriverError("unknown key: " + name);
    driver.PressKey(*key);
}

void Drag(Driver& driver, Arguments& arguments, Json&) {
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
    answer.Set("path", Click(driver, arguments.Rest()).path);
}

} // namespace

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
        {"type TEXT", [](Driver& driver, Arguments& arguments, Json&) { driver.Type(arguments.Rest()); }},
    };
}

} // namespace game
