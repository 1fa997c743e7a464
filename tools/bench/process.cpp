/*
 * Runs programs, or functions in a forked copy of this process, and reads what they print through
 * a pipe, line by line. Bytes read past a line wait in a buffer for the next call. InChild builds
 * on this: the child prints its result as a line of JSON and the parent parses it.
 */
#include "process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "drawing_cost.h"

namespace bench {
namespace {

// Takes copies because putenv keeps the pointer it is given and execvp wants writable words; both
// must live until the program is replaced. Standard output is already the pipe here, so errors can
// join it.
void Execute(std::vector<std::string> command, std::vector<std::string> settings, bool withErrors) {
    if (withErrors) dup2(STDOUT_FILENO, STDERR_FILENO);
    for (std::string& setting : settings) putenv(setting.data());
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    execvp(words[0], words.data());
    // Reached only if execvp fails, as it doesn't return otherwise.
    throw std::runtime_error("cannot run " + command[0]);
}

} // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& settings,
                 bool withErrors)
    : Process(std::function<void()>([&] { Execute(command, settings, withErrors); })) {}

Process::Process(const std::function<void()>& body) {
    int ends[2];
    // Output still buffered at the fork would be copied and printed twice.
    std::fflush(nullptr);
    // Close-on-exec keeps the pipe's own ends out of started programs; the copy that dup2 makes
    // stays open.
    if (pipe2(ends, O_CLOEXEC) != 0 || (id = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (id == 0) {
        dup2(ends[1], STDOUT_FILENO);
        try {
            body();
        } catch (const std::exception& fault) {
            fmt::print(stderr, "{}\n", fault.what());
        }
        std::fflush(nullptr);
        // Skips the exit handlers and static destructors inherited from the parent, hence the
        // flush by hand.
        _exit(0);
    }
    // While the parent held a writing end, reading would never report the child's end.
    close(ends[1]);
    output = ends[0];
}

Process::~Process() {
    if (id > 0) kill(id, SIGTERM);
    Finish();
    close(output);
}

void Process::Finish() {
    if (id > 0) waitpid(id, nullptr, 0);
    // Zero marks the child as reaped, so the destructor can't signal a process that has since been
    // given the same id.
    id = 0;
}

std::optional<std::string> Process::ReadLineWithin(double seconds) {
    const int timeoutMs = seconds < 0 ? -1 : static_cast<int>(seconds * 1000);
    while (unread.find('\n') == std::string::npos) {
        pollfd request{.fd = output, .events = POLLIN};
        if (poll(&request, 1, timeoutMs) <= 0) return std::nullopt;
        char bytes[4096];
        const ssize_t count = read(output, bytes, sizeof bytes);
        if (count <= 0) throw std::runtime_error("a process ended before its time");
        unread.append(bytes, count);
    }
    const std::string line = unread.substr(0, unread.find('\n'));
    unread.erase(0, line.size() + 1);
    return line;
}

std::string Process::ReadLine() {
    return ReadLineWithin(-1.0).value();
}

int Process::CountLines(double seconds) {
    int lines = 0;
    for (const double end = WallMs() + seconds * 1000; WallMs() < end;) {
        if (ReadLineWithin(0.01)) ++lines;
    }
    return lines;
}

double Process::CpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(id, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("cannot read a process's clock");
    }
    return used.tv_sec + used.tv_nsec / 1e9;
}

// If the measurement throws, the child prints no line and ReadLine throws here.
engine::Json InChild(const std::function<engine::Json()>& measure) {
    Process child([&] { fmt::print("{}\n", measure().Dump()); });
    return engine::Json::Parse(child.ReadLine());
}

ScratchFolder::ScratchFolder() : path(BesideProgram("bench-XXXXXX")) {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string BesideProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

} // namespace bench
