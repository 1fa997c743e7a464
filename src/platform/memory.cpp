/*
 * Measures the process's resident memory and decides when an idle game gives freed heap pages
 * back.
 */
#include "platform/memory.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

size_t ResidentBytes() {
    size_t allPages = 0;
    size_t residentPages = 0;
    // The first two fields are counts of pages, total and resident. If the file cannot be read,
    // both stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<size_t>(getpagesize());
}

void IdleHandBack::Update(double seconds, bool idle) {
    if (seconds - lastCheck < kCheckSeconds) return;
    lastCheck = seconds;
    // A busy check clears wasIdle as well, so that every fall counts.
    const bool fellIdle = idle && !wasIdle;
    wasIdle = idle;
    if (!idle) return;
    const size_t resident = ResidentBytes();
    // With a mark of 100 MiB, the next hand-back while still idle comes at 102 MiB.
    if (fellIdle || resident >= mark + kGrowthBytes) {
        ReturnFreedMemory();
        mark = ResidentBytes();
    } else {
        // The mark follows a fall, so growth is measured from the lowest size seen.
        mark = std::min(mark, resident);
    }
}

} // namespace platform
