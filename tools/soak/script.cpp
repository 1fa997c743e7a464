/*
 * Runs the driver's commands one at a time and turns whatever goes wrong into a Fault. Every
 * command passes through Run, which writes the line down, arms an alarm, executes it, checks the
 * answer and the log, and then calls the hook. The log sink only remembers the first error; Run
 * throws it afterwards, outside the game's own code.
 */
#include "soak/script.h"

#include <unistd.h>

#include "drive/command.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace game::soak {
namespace {

/// Real seconds, on a busy machine and under the sanitizers.
constexpr unsigned kLongestCommand = 120;

/// Error lines that a player's own taps bring about: the daily boosters' when they find nothing to do.
bool IsPlayersDoing(std::string_view message) {
    return message == "No Screw can Swap" || message == "Show Pop up No More";
}

} // namespace

Script::Script(const DriverOptions& options, const std::string& path) : file(path), latest(options.now) {
    // Installed before the driver is built, so messages from its construction reach the file too.
    platform::SetLogSink([this](platform::LogLevel level, std::string_view message) {
        Note(message);
        if (level == platform::LogLevel::Error && firstError.empty() && !IsPlayersDoing(message))
            firstError = message;
    });
    Note(fmt::format("quarterturn-drive --now {}Z --seed {}", options.now.ToIso(), options.seed));
    driver.emplace(options);
    began = Clock::MonotonicSeconds();
}

Script::~Script() {
    // A pending alarm would otherwise end the process after the run is over. The sink holds
    // `this`, so it has to go before the members do.
    alarm(0);
    platform::SetLogSink(nullptr);
}

Json Script::Run(const std::string& line, bool mayFail) {
    // std::endl flushes, which is what gets the line out before a crash.
    file << line << std::endl;
    // Each command restarts the countdown. Nothing here handles SIGALRM, whose default action ends
    // the process.
    alarm(kLongestCommand);
    const Json answer = Execute(*driver, line);
    driver->TakeEvents();
    latest = std::max(latest, Clock::UtcNow());
    // `mayFail` forgives only an answer marked as refused; any other failure still throws.
    if (!answer["ok"].Bool() && !(mayFail && answer["refused"].BoolOr(false)))
        throw Fault("{}: {}", line, answer["error"].String());
    if (!firstError.empty() && !expectsErrors) throw Fault("the game logged an error: {}", firstError);
    if (afterCommand && !driver->HasQuit()) afterCommand(line);
    return answer;
}

void Script::Tap(Vec2 point, std::string_view what) {
    Do("tap {:.1f} {:.1f} # {}", point.x, point.y, what);
}

void Script::Note(std::string_view text) {
    // Cut at the first line break, since a second line would lack the # and be replayed as a
    // command.
    file << "# " << text.substr(0, text.find('\n')) << std::endl;
}

void Script::TrySolving() {
    Run("solve", true);
}

void Script::Finish() {
    Do("quit");
#ifdef __SANITIZE_ADDRESS__
    if (__lsan_do_recoverable_leak_check()) throw Fault("memory was leaked, as shown above");
#endif
}

double Script::Seconds() const {
    return Clock::MonotonicSeconds() - began;
}

} // namespace game::soak
