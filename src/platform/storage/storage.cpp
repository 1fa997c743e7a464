/*
 * Offers the data folder as free functions over the one shared `SaveStore`. Reads look at the
 * staged files first and then at the disk, so a frame sees its own writes before `CommitStorage`
 * saves them.
 */
#include "platform/storage/storage.h"

#include <cstdlib>

#include "platform/storage/files.h"
#include "platform/storage/save_store.h"

namespace platform {

std::string DefaultDataFolder() {
    // The XDG rules say to ignore a relative path.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
        return std::string(dataHome) + "/quarterturn";
    }
    const char* home = std::getenv("HOME");
    // Without `HOME` the path starts at the working directory.
    return std::string(home ? home : ".") + "/.local/share/quarterturn";
}

StorageStatus OpenStorage(const std::string& folder, StagedFileNames ownFiles) {
    return SaveStore::Shared().Open(folder, std::move(ownFiles));
}

bool CommitStorage() {
    return SaveStore::Shared().Commit();
}

void CloseStorage() {
    SaveStore::Shared().Close();
}

const std::string& DataFolder() {
    return SaveStore::Shared().Folder();
}

std::string DataPath(std::string_view name) {
    // With no folder open this gives "/name", at the root, so the readers below check the folder
    // first.
    return DataFolder() + "/" + std::string(name);
}

std::optional<std::string> ReadDataFile(std::string_view name, std::size_t maxBytes) {
    if (const std::string* staged = SaveStore::Shared().FindStagedFile(name)) {
        // A staged file over the limit gives nothing, rather than the older content on disk.
        return staged->size() <= maxBytes ? std::optional(*staged) : std::nullopt;
    }
    return DataFolder().empty() ? std::nullopt : ReadWholeFile(DataPath(name), maxBytes);
}

bool DataFileExists(std::string_view name) {
    // A file can exist and still read as nothing, for example when it is too long.
    return SaveStore::Shared().FindStagedFile(name) || (!DataFolder().empty() && FileExists(DataPath(name)));
}

void StageDataFile(std::string_view name, std::string bytes) {
    SaveStore::Shared().StageFile(name, std::move(bytes));
}

} // namespace platform
