#pragma once

namespace platform {

/// While one exists, standard error goes nowhere. System libraries
/// print there as they probe for devices, which would bury our own one line about the outcome.
class QuietLibraries {
public:
    QuietLibraries();
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

private:
    int savedError = -1; // a file descriptor
};

} // namespace platform
