/*
 * Maps a whole file read-only for as long as the object lives; views from `Bytes` must not outlive
 * it.
 */
#include "platform/storage/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

MappedFile::MappedFile(const std::string& path) {
    const int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) return;
    const off_t size = lseek(handle, 0, SEEK_END);
    // An empty file cannot be mapped, so it is left as an empty view, like a failed open.
    const void* start = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, handle, 0) : MAP_FAILED;
    if (start != MAP_FAILED) bytes = {static_cast<const char*>(start), static_cast<size_t>(size)};
    close(handle);
}

MappedFile::~MappedFile() {
    if (!bytes.empty()) munmap(const_cast<char*>(bytes.data()), bytes.size());
}

} // namespace platform
