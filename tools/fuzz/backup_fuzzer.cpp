// Feeds the backup reader arbitrary bytes. Whatever it accepts must survive a write and a second read.

#include <cstdint>
#include <cstdlib>

#include "core/save/backup_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto entries = game::ReadBackup({reinterpret_cast<const char*>(data), size});
    if (!entries) return 0;
    const std::string rewritten = game::WriteBackup(*entries);
    if (rewritten.size() <= game::kMaxBackupBytes && game::ReadBackup(rewritten) != entries) std::abort();
    return 0;
}
