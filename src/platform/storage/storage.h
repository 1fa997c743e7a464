#pragma once

// The data folder. The main loop opens it once and commits at the end of every frame, so a kill at any
// instant leaves the preferences and the staged files as they were at the end of some whole frame.

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform {

enum class StorageStatus {
    Ready,
    /// Another copy of the game has the folder; this one must not run on it.
    InUse,
    /// The game can be played; saving is tried again every few seconds.
    Unwritable,
};

/// `$XDG_DATA_HOME/quarterturn`.
std::string DefaultDataFolder();

/// The files of the data folder that the caller replaces through `StageDataFile`.
using StagedFileNames = std::set<std::string, std::less<>>;

/// Creates and locks the folder, loads the preferences and finishes a save that was cut short. Only the
/// writes of `ownFiles` are finished: the player's own files, or the database itself, are never replaced
/// by whatever a damaged or foreign save says is pending.
StorageStatus OpenStorage(const std::string& folder, StagedFileNames ownFiles);

/// Saves what changed since the last commit as one transaction; with no change it writes nothing.
/// False while changes are waiting for the disk.
bool CommitStorage();

/// Commits, then lets go of the folder and forgets its values.
void CloseStorage();

/// Empty until a folder is opened.
const std::string& DataFolder();
std::string DataPath(std::string_view name);

/// The newest content of a file of the data folder, staged or on disk. Nothing when the file is missing,
/// unreadable or longer than `maxBytes`.
std::optional<std::string> ReadDataFile(std::string_view name, std::size_t maxBytes = 1 << 20);
bool DataFileExists(std::string_view name);

/// Replaces a file of the data folder as part of this frame's transaction.
void StageDataFile(std::string_view name, std::string bytes);

} // namespace platform
