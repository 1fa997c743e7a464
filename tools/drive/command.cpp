/*
 * Turns a line of text into a call on the driver and a JSON answer. Execute takes the first word,
 * finds the command whose usage begins with it, and hands the same Arguments on, so the command
 * reads on from where the name ended. Each read consumes text from the left, which makes the order
 * of reads part of a command's syntax. Failures travel as exceptions and become answers only in
 * Execute.
 */
#include "drive/command.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {
namespace {

// The carriage return counts as a blank, so a line that ends in one parses like any other.
constexpr std::string_view kBlanks = " \t\r";

std::string_view TrimFront(std::string_view text) {
    // For text that is all blanks the search gives npos, which substr would reject by throwing;
    // the minimum turns it into the size, and the result is empty.
    return text.substr(std::min(text.size(), text.find_first_not_of(kBlanks)));
}

Commands AllCommands() {
    Commands all;
    for (const Commands& group : {RunCommands(), InputCommands(), InspectCommands(), ServiceCommands(),
                                  BoardCommands(), CityCommands(), ArenaCommands()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

// The table is built on the first call and kept. The name is the first word of the usage, and the
// earliest match wins, so a name repeated in a later group is never reached.
Command FindCommand(const std::string& name) {
    static const Commands commands = AllCommands();
    for (const Command& command : commands) {
        if (Arguments(command.usage).Word() == name) return command;
    }
    throw DriverError("unknown command: " + name);
}

} // namespace

bool Arguments::IsEmpty() const {
    return TrimFront(text).empty();
}

std::string Arguments::Word() {
    if (IsEmpty()) throw DriverError("an argument is missing");
    text = TrimFront(text);
    const std::string word(text.substr(0, text.find_first_of(kBlanks)));
    // The blank after the word stays and is trimmed by the next read: "  12 7" gives "12" and
    // leaves " 7".
    text.remove_prefix(word.size());
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Parsing stops at the first character that does not fit, so "3s" would pass as 3 without the
    // look at what follows. Reading there is valid because the word is a std::string, which ends
    // in a null. Infinity and NaN parse without error and are turned away last.
    if (error != std::errc() || *end != '\0' || !std::isfinite(value))
        throw DriverError("not a number: " + word);
    return value;
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw DriverError("a time cannot be negative");
    return seconds;
}

Vec2 Arguments::Point() {
    // Read in a statement of its own, since C++ does not fix the order in which the arguments of
    // one call are evaluated.
    const double x = Number();
    return Vec2(x, Number());
}

std::string Arguments::Rest() {
    const std::string_view rest = TrimFront(std::exchange(text, {}));
    // Drops only trailing carriage returns; trailing spaces are kept. Nothing left gives npos + 1,
    // which is 0, and so an empty string.
    return std::string(rest.substr(0, rest.find_last_not_of('\r') + 1));
}

Json Execute(Driver& driver, std::string_view line) {
    try {
        Arguments arguments(line);
        Json answer = Json::Object().Set("ok", true);
        FindCommand(arguments.Word()).run(driver, arguments, answer);
        return answer;
    } catch (const DriverError& fault) {
        return Json::Object().Set("ok", false).Set("error", fault.what()).Set("refused", true);
    } catch (const std::exception& fault) {
        return Json::Object().Set("ok", false).Set("error", fault.what());
    }
}

std::string CommandUsage() {
    std::string usage;
    for (const Command& command : AllCommands()) usage += fmt::format("  {}\n", command.usage);
    return usage;
}

} // namespace game
