#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/json.h"

namespace bench {

/// A child process whose standard output is read line by line. It is ended with this object.
class Process {
public:
    /// Runs a program, with "NAME=value" settings added to its environment. Its standard error is read as
    /// well when `withErrors`.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& settings = {},
                     bool withErrors = false);
    /// Runs a function in a copy of this process.
    explicit Process(const std::function<void()>& body);
    Process(const Process&) = delete;
    ~Process();

    /// Throws if the process ends without giving one.
    std::string ReadLine();
    /// Nothing if none comes within so many seconds. Throws if the process ends.
    std::optional<std::string> ReadLineWithin(double seconds);
    /// Lets this long pass, and counts the lines that come meanwhile. Throws if the process ends.
    int CountLines(double seconds);
    /// Lets it run to its end.
    void Finish();
    /// Of all its threads so far.
    double CpuSeconds() const;

private:
    pid_t id = 0;
    int output = -1;
    std::string unread;
};

/// One process is one run of the game, so each measurement is made in a child.
engine::Json InChild(const std::function<engine::Json()>& measure);

/// An empty data folder that is removed with this object. It lies beside the programs, because /tmp may be
/// memory, where a sync costs nothing.
struct ScratchFolder {
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string path;
};

/// The path of a file in the folder of this program.
std::string BesideProgram(const std::string& name);

} // namespace bench
