/*
 * Joins relative names to one content folder, shared by the whole process, and looks for or reads
 * the files there.
 */
#include "engine/assets/content.h"

#include <fmt/format.h>

#include <filesystem>
#include <utility>

#include "platform/storage/files.h"

namespace engine {
namespace {

std::string& ContentFolder() {
    // Worked out on the first call only; throws if the link cannot be read.
    static std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    return folder;
}

} // namespace

std::string ContentPath(std::string_view relative) {
    return fmt::format("{}/{}", ContentFolder(), relative);
}

bool ContentExists(std::string_view relative) {
    // With an error code, a lookup that fails counts as absent instead of throwing.
    std::error_code ignored;
    return std::filesystem::exists(ContentPath(relative), ignored);
}

std::string ReadContent(std::string_view relative) {
    std::optional<std::string> bytes = platform::ReadWholeFile(ContentPath(relative), SIZE_MAX);
    if (!bytes) throw ContentError(fmt::format("{}: cannot be opened", relative));
    return std::move(*bytes);
}

std::string SetContentFolder(std::string folder) {
    return std::exchange(ContentFolder(), std::move(folder));
}

} // namespace engine
