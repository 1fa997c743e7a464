#pragma once

#include <fstream>

#include "drive/driver.h"
#include "engine/assets/json.h"

namespace game::soak {

/// The game did what it must not.
class Fault : public std::runtime_error {
public:
    template <class... Args>
    explicit Fault(fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// One run of the game, played by the driver's commands. Each is written to a file before it is carried out,
/// so that even a crash leaves a script that quarterturn-drive plays again. An error in the game's log is a
/// Fault, and a command that hangs ends the process.
class Script {
public:
    Script(const DriverOptions& options, const std::string& path);
    ~Script();

    template <class... Args>
    Json Do(fmt::format_string<Args...> format, Args&&... args) {
        return Run(fmt::format(format, std::forward<Args>(args)...));
    }
    /// `what` is for the reader of the script.
    void Tap(Vec2 point, std::string_view what);
    void Note(std::string_view text);
    /// Plays what it can of the level's solution, which earlier taps may have spoiled.
    void TrySolving();
    /// Quits, and under the sanitizers looks for leaked memory.
    void Finish();

    /// Game time since the run began.
    double Seconds() const;
    /// The furthest that the wall clock has been, in UTC.
    DateTime Latest() const { return latest; }

    /// Called after each command, with its line.
    std::function<void(std::string_view)> afterCommand;
    /// For a run on data that the game is right to complain of.
    bool expectsErrors = false;

private:
    Json Run(const std::string& line, bool mayFail = false);

    std::ofstream file;
    std::string firstError;
    std::optional<Driver> driver;
    DateTime latest;
    double began = 0;
};

} // namespace game::soak
