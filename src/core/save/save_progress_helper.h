#pragma once

#include "core/save/backup_format.h"

namespace game {

/// A second store, the file `backup.dat`, for the few values whose loss would hurt most. Readers ask it
/// first and fall back to the preferences. A change reaches the disk with the frame's transaction.
class SaveProgressHelper {
public:
    static constexpr std::string_view kFileName = "backup.dat";

    /// Replaces the entries with the file's. Start-up calls it, and so does any use that comes earlier,
    /// because a write to a store that was never loaded would drop the file's other entries.
    static void LoadFromFile();
    static void SaveToFile();

    static void AddOrUpdateKey(std::string_view key, BackupValue value);
    static std::optional<BackupValue> GetValue(std::string_view key);

    /// An entry of the other type counts as absent.
    static std::optional<int> GetInt(std::string_view key);
    static std::optional<std::string> GetString(std::string_view key);

    static const BackupEntries& KeyValueStore();
};

} // namespace game
