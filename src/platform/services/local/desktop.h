#pragma once

#include <string>
#include <vector>

namespace platform {

/// False in tools and tests, which must not open a browser or shake a controller.
bool HasDesktop();

/// Starts a program with exactly these arguments, never through a shell, and does not wait for it.
bool StartDesktopProgram(std::vector<std::string> arguments);

} // namespace platform
