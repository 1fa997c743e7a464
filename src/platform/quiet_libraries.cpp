/*
 * Points the standard error descriptor at /dev/null for the object's lifetime, then restores it
 * from a duplicate.
 */
#include "platform/quiet_libraries.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

QuietLibraries::QuietLibraries() : savedError(dup(STDERR_FILENO)) {
    // Without a saved duplicate the redirection could not be undone, so none is made.
    const int nowhere = savedError < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietLibraries::~QuietLibraries() {
    if (savedError < 0) return;
    dup2(savedError, STDERR_FILENO);
    close(savedError);
}

} // namespace platform
