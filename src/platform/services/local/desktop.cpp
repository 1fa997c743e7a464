/*
 * Tells whether a real display is in use, and starts other programs only if it is.
 */
#include "platform/services/local/desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log.h"
#include "platform/services/service_pump.h"

namespace platform {

bool HasDesktop() {
    // Null until SDL's video has been initialised, which counts as no desktop.
    const char* video = SDL_GetCurrentVideoDriver();
    return video && std::string_view(video) != "offscreen" && std::string_view(video) != "dummy";
}

// The list must hold at least the program's name, which is looked up in PATH.
bool StartDesktopProgram(std::vector<std::string> arguments) {
    if (!HasDesktop()) return false;
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // The array must end in null. Its other pointers lead into `arguments`, which outlives the
    // call.
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        LogWarning("Cannot start {}", arguments[0]);
        return false;
    }
    // Collects the child once it exits, so that it does not linger as a zombie. The result is 0
    // while it runs; an error also ends the poll.
    PollUntilDone([child] { return waitpid(child, nullptr, WNOHANG) != 0; });
    return true;
}

} // namespace platform
