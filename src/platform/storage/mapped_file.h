#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A file's bytes without a copy: only the parts that are looked at are read. For files that nothing
/// changes while the game runs.
class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    /// Empty if the file cannot be read.
    std::string_view Bytes() const { return bytes; }

private:
    std::string_view bytes;
};

} // namespace platform
