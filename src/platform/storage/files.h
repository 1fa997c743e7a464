#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

bool FileExists(const std::string& path);

/// Tells two files apart even when one has taken the other's path.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    auto operator<=>(const FileIdentity&) const = default;
};
/// Nothing when there is no such file.
std::optional<FileIdentity> IdentifyFile(const std::string& path);

/// Nothing when the path is not a readable regular file of at most `maxBytes`.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes);

/// Writes, syncs and renames, so that the path holds either the old bytes or the new ones.
bool ReplaceFile(const std::string& path, std::string_view bytes);

/// Marks a point between two steps of a save. Tests hook it to end the process there.
void ReachSaveStep();
void SetSaveStepHook(std::function<void()> hook);

} // namespace platform
