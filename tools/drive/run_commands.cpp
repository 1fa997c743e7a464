// Setting a run up, starting it, passing time and ending it.

#include "drive/command.h"
#include "drive/game_view.h"
#include "drive/ui_search.h"
#include "platform/services/remote_config.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

using platform::Preferences;

// Shared by `set` and `remote`, which call it before they read a word, so a late command changes
// nothing.
void RequireNotStarted(const Driver& driver) {
    if (driver.HasStarted()) throw DriverError("only before start");
}

void Set(Driver& driver, Arguments& arguments, Json&) {
    RequireNotStarted(driver);
    const std::string key = arguments.Word();
    // The rest of the line is JSON, so a string needs its quotes: "abc" is stored as a string,
    // while a bare abc is not valid JSON.
    const Json value = Json::Parse(arguments.Rest(), key);
    // Integers are asked about before numbers in general, so that 3 goes to SetInt and 2.5 falls
    // through to SetFloat.
    if (value.IsInteger()) {
        Preferences::SetInt(key, value.Int());
    } else if (value.IsNumber()) {
        Preferences::SetFloat(key, value.Float());
    } else if (value.IsString()) {
        Preferences::SetString(key, value.String());
    } else {
        // Reached by true, false, null, arrays and objects. It throws ahead of the commit, with no
        // preference set.
        throw DriverError("a preference is an integer, a float or a string");
    }
    platform::CommitStorage();
}

void Remote(Driver& driver, Arguments& arguments, Json&) {
    RequireNotStarted(driver);
    const std::string key = arguments.Word();
    // Unlike in `set`, the text is passed on as it stands, so it needs no quotes and may hold
    // spaces.
    platform::RemoteConfig().Override(key, arguments.Rest());
}

void Until(Driver& driver, Arguments& arguments, Json&) {
    const std::string screen = arguments.Word();
    // The name has to match the screen's class name, as IsScreenShown takes it. Without a time in
    // the command, 15 seconds are allowed, and the error then lists what was shown instead.
    if (!driver.WaitUntil([&] { return IsScreenShown(screen); }, arguments.Seconds(15))) {
        throw DriverError(screen + " did not appear; " + DescribeScreen());
    }
}

} // namespace

// `wait` goes through the driver, while `skip` just moves the clock and asks the driver for no
// frames.
Commands RunCommands() {
    return {
        {"set KEY JSON", Set},
        {"remote KEY TEXT", Remote},
        {"start", [](Driver& driver, Arguments&, Json&) { driver.Start(); }},
        {"launch", [](Driver& driver, Arguments&, Json&) { driver.Launch(); }},
        {"wait SECONDS",
         [](Driver& driver, Arguments& arguments, Json&) { driver.Wait(arguments.Seconds()); }},
        {"until SCREEN [SECONDS]", Until},
        {"skip SECONDS", [](Driver&, Arguments& arguments, Json&) { Clock::Skip(arguments.Number()); }},
        {"quit", [](Driver& driver, Arguments&, Json&) { driver.Quit(); }},
    };
}

} // namespace game
