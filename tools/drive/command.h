#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "engine/assets/json.h"

namespace game {

/// The words after a command's name, taken from the left. A missing or malformed one throws DriverError.
class Arguments {
public:
    explicit Arguments(std::string_view text) : text(text) {}

    bool IsEmpty() const;
    std::string Word();
    double Number();
    /// A number that is not negative.
    double Seconds();
    double Seconds(double absent) { return IsEmpty() ? absent : Seconds(); }
    Vec2 Point();
    /// All that is left, spaces included.
    std::string Rest();

private:
    std::string_view text;
};

struct Command {
    /// The name, then what follows it.
    std::string_view usage;
    /// Adds its members to `answer`, or throws.
    void (*run)(Driver& driver, Arguments& arguments, Json& answer);
};

using Commands = std::vector<Command>;

// One file for each group; a new group is added to the list in command.cpp.
Commands RunCommands();
Commands InputCommands();
Commands InspectCommands();
Commands ServiceCommands();
Commands BoardCommands();
Commands CityCommands();
Commands ArenaCommands();

/// Runs one line; the answer has `ok`, and `error` when that is false. `refused` marks a DriverError.
Json Execute(Driver& driver, std::string_view line);

/// The usage of every command, one a line.
std::string CommandUsage();

} // namespace game
