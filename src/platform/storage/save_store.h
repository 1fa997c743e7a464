#pragma once

#include <functional>
#include <memory>

#include "platform/storage/files.h"
#include "platform/storage/save_database.h"
#include "platform/storage/storage.h"

namespace platform {

/// Holds the saved state in memory and brings its changes to the disk all or nothing: the new bytes of
/// staged files are committed with the preferences and only then moved into place, so a start after a
/// kill can finish the move. Other code reaches it through `Preferences` and storage.h.
class SaveStore {
public:
    static SaveStore& Shared();

    StorageStatus Open(const std::string& path, StagedFileNames ownFiles);
    bool Commit();
    void Close();
    const std::string& Folder() const { return folder; }

    const PreferenceMap& Values() const { return values; }
    const PreferenceValue* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    void Erase(std::string_view key);

    const std::string* FindStagedFile(std::string_view name) const;
    void StageFile(std::string_view name, std::string bytes);

private:
    StorageStatus LockFolder();
    void Load(SaveDatabase::Access access);
    /// Logs and removes the pending writes of files that are not the game's own.
    void DropForeignFiles(FileMap& pending);
    void Connect();
    void SetDamagedDatabaseAside(const DatabaseError& error);
    /// When the database file that this run wrote has been deleted or replaced, as by removing the whole
    /// folder, starts a new one that holds every value.
    void NoticeRemovedDatabase();
    bool TrySave();
    std::string DatabasePath() const;

    std::string folder;
    StagedFileNames ownFiles;
    int folderLock = -1;
    std::unique_ptr<SaveDatabase> database;
    /// The file that `database` opened, or last opened.
    std::optional<FileIdentity> databaseFile;

    PreferenceMap values;
    std::set<std::string> changedKeys;
    FileMap stagedFiles;

    /// A save exists that could not be read. Writing this run's defaults over it would destroy it.
    bool protectingUnreadSave = false;
    /// The database holds pending writes that are not finished, and that must go.
    bool droppedPendingFiles = false;
    bool failing = false;
    int commitsUntilRetry = 0;
};

/// For tools: told of every preference that is asked for, with the value that stands in when it is absent.
void SetPreferenceTap(std::function<void(std::string_view key, const PreferenceValue& fallback)> tap);

} // namespace platform
