/*
 * Reads and replaces whole files through POSIX calls and tells of a failure by the return value.
 * `ReplaceFile` writes a draft beside the target and renames it over the target, calling
 * `ReachSaveStep` between its steps. The hook behind that call is shared by the whole process and
 * does nothing until one is set.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

std::function<void()> saveStepHook;

/// Owns an open file.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : handle(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (handle >= 0) close(handle);
    }

    const int handle;
};

// A single `write` may take only part: if 4 of 10 bytes are taken, the loop goes on with the other
// 6.
bool WriteAll(int handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(handle, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

} // namespace

bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<FileIdentity> IdentifyFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (file.handle < 0 || fstat(file.handle, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::size_t>(status.st_size) > maxBytes) {
        return std::nullopt;
    }
    std::string bytes(status.st_size, '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = read(file.handle, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        // A file that shrank after its size was taken ends early, and counts as unreadable rather
        // than as a shorter text.
        if (count <= 0) return std::nullopt;
        done += count;
    }
    return bytes;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    ReachSaveStep();
    // The sync must come before the rename, or a power cut could leave the final name on bytes
    // that never reached the disk.
    if (file.handle < 0 || !WriteAll(file.handle, bytes) || fsync(file.handle) != 0) return false;
    ReachSaveStep();
    if (std::rename(draft.c_str(), path.c_str()) != 0) return false;
    ReachSaveStep();
    // Syncing the folder makes the rename itself last. "save/a.json" gives "save/.", and a bare
    // "a.json" gives ".".
    const Descriptor folder(path.substr(0, path.rfind('/') + 1) + ".", O_RDONLY | O_DIRECTORY);
    fsync(folder.handle);
    return true;
}

void ReachSaveStep() {
    if (saveStepHook) saveStepHook();
}

void SetSaveStepHook(std::function<void()> hook) {
    saveStepHook = std::move(hook);
}

} // namespace platform
