/*
 * Keeps preferences and staged files in memory and saves them through `TrySave`, which `Open` and
 * `Commit` share. It connects if needed, writes one transaction, moves the staged files into place
 * and then deletes their pending rows. A failure drops the connection but keeps what is unsaved,
 * and a later attempt connects again and merges the disk's state under the newer one in memory.
 * The folder lock is held from the first successful connection attempt until `Close`, unless the
 * database is found removed.
 */
#include "platform/storage/save_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/text_map.h"

namespace platform {
namespace {

/// About two seconds of frames.
constexpr int kCommitsBetweenRetries = 120;
constexpr std::size_t kMaxLoggedNameBytes = 64;

} // namespace

SaveStore& SaveStore::Shared() {
    // Never destroyed, so that destructors of other statics may still read and write.
    static auto* store = new SaveStore;
    return *store;
}

StorageStatus SaveStore::Open(const std::string& path, StagedFileNames names) {
    if (!folder.empty()) Close();
    folder = path;
    ownFiles = std::move(names);
    // Only a folder in use ends the opening here. One that cannot be opened goes on to `TrySave`,
    // which fails and starts the retries.
    if (LockFolder() == StorageStatus::InUse) {
        folder.clear();
        return StorageStatus::InUse;
    }
    // Even with nothing to save, this connects, loads the values and finishes pending files.
    if (TrySave()) return StorageStatus::Ready;
    if (FileExists(DatabasePath())) {
        try {
            Load(SaveDatabase::Access::ReadOnly);
        } catch (const DatabaseError& error) {
            LogError("Cannot read {} ({}); this run will not be saved", DatabasePath(), error.what());
            protectingUnreadSave = true;
        }
    }
    return StorageStatus::Unwritable;
}

bool SaveStore::Commit() {
    if (folder.empty() || (changedKeys.empty() && stagedFiles.empty())) return true;
    // After a failure, 119 commits that have changes return at once and the 120th tries again.
    if (failing && --commitsUntilRetry > 0) return false;
    return TrySave();
}

void SaveStore::Close() {
    // Zero makes the commit below try at once, even in the middle of a wait.
    commitsUntilRetry = 0;
    Commit();
    // The database is closed before the lock is released, so the next owner never meets this
    // connection.
    database.reset();
    if (folderLock >= 0) close(folderLock);
    *this = SaveStore();
}

const PreferenceValue* SaveStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void SaveStore::Set(std::string_view key, PreferenceValue value) {
    // Equality includes the type, so int 1 replaces float 1. A NaN never equals itself and is
    // marked as changed each time.
    if (const PreferenceValue* old = Find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

void SaveStore::Erase(std::string_view key) {
    // The key stays in `changedKeys` without a value, which `Write` takes as a deletion.
    if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

const std::string* SaveStore::FindStagedFile(std::string_view name) const {
    const auto found = stagedFiles.find(name);
    return found == stagedFiles.end() ? nullptr : &found->second;
}

// A name has to be among those given to `Open`, or a start after a kill would drop its pending
// bytes.
void SaveStore::StageFile(std::string_view name, std::string bytes) {
    stagedFiles.insert_or_assign(std::string(name), std::move(bytes));
}

StorageStatus SaveStore::LockFolder() {
    if (folderLock >= 0) return StorageStatus::Ready;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return StorageStatus::Unwritable;
    // The lock belongs to the open handle and lasts until that is closed. Only a lock held
    // elsewhere counts as in use.
    if (flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(handle);
        return StorageStatus::InUse;
    }
    folderLock = handle;
    return StorageStatus::Ready;
}

void SaveStore::Load(SaveDatabase::Access access) {
    auto opened = std::make_unique<SaveDatabase>(DatabasePath(), access);
    PreferenceMap stored = opened->ReadPreferences();
    FileMap pending = opened->ReadPendingFiles();
    DropForeignFiles(pending);
    // What this run has already changed is newer than the disk.
    for (const std::string& key : changedKeys) stored.erase(key);
    // `merge` keeps the entry already in memory. Keys deleted in this run have none, so the loop
    // above must remove them from `stored` or they would come back.
    values.merge(stored);
    stagedFiles.merge(pending);
    if (access == SaveDatabase::Access::ReadWrite) database = std::move(opened);
}

void SaveStore::DropForeignFiles(FileMap& pending) {
    for (auto file = pending.begin(); file != pending.end();) {
        if (ownFiles.contains(file->first)) {
            ++file;
            continue;
        }
        // The name comes from the disk and may be long or hold line breaks.
        LogWarning("Dropping a pending write to {}, which is not a file of the game",
                   QuoteJson(std::string_view(file->first).substr(0, kMaxLoggedNameBytes)));
        file = pending.erase(file);
        // Makes `TrySave` clear the table even when no file is staged.
        droppedPendingFiles = true;
    }
}

void SaveStore::Connect() {
    if (LockFolder() != StorageStatus::Ready) throw DatabaseError("the folder cannot be opened", false);
    try {
        Load(SaveDatabase::Access::ReadWrite);
    } catch (const DatabaseError& error) {
        // A full disk or a missing permission must not cause a good save to be moved away.
        if (!error.damaged) throw;
        SetDamagedDatabaseAside(error);
        Load(SaveDatabase::Access::ReadWrite);
    }
    databaseFile = IdentifyFile(DatabasePath());
}

void SaveStore::SetDamagedDatabaseAside(const DatabaseError& error) {
    const std::string path = DatabasePath();
    std::string aside = path + ".damaged";
    // Earlier copies are kept: the names run ".damaged", ".damaged2", ".damaged3".
    for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    LogError("{} is damaged ({}); it is kept as {}", path, error.what(), aside);
    // The log moves first, so that a kill between the renames cannot leave it under the name that
    // the new database's log will use.
    std::rename((path + "-wal").c_str(), (aside + "-wal").c_str());
    std::rename(path.c_str(), aside.c_str());
    // The new database starts empty, so every value in memory has to be written again.
    for (const auto& [key, value] : values) changedKeys.insert(key);
}

void SaveStore::NoticeRemovedDatabase() {
    if (!databaseFile || IdentifyFile(DatabasePath()) == databaseFile) return;
    LogWarning("{} has been removed while the game ran; a new one is written", DatabasePath());
    // What is still open is the deleted file, and perhaps the lock of a deleted folder.
    database.reset();
    databaseFile.reset();
    if (folderLock >= 0) close(folderLock);
    folderLock = -1;
    for (const auto& [key, value] : values) changedKeys.insert(key);
}

bool SaveStore::TrySave() {
    if (protectingUnreadSave) return false;
    try {
        NoticeRemovedDatabase();
        if (!database) Connect();
        if (!changedKeys.empty() || !stagedFiles.empty()) database->Write(values, changedKeys, stagedFiles);
        // The preferences are committed by now. If moving a file fails below, only the staged
        // files are left for the next attempt.
        changedKeys.clear();
        for (const auto& [name, bytes] : stagedFiles) {
            if (!ReplaceFile(folder + "/" + name, bytes))
                throw DatabaseError("cannot replace " + name, false);
        }
        // The rows may go only once every file is in place; until then they are what a start after
        // a kill finishes from.
        if (!stagedFiles.empty() || droppedPendingFiles) database->ForgetPendingFiles();
        stagedFiles.clear();
        droppedPendingFiles = false;
    } catch (const DatabaseError& error) {
        // Closing rolls back; the next attempt starts from a fresh connection.
        database.reset();
        if (!failing) LogError("Cannot save to {}: {}. Will keep trying.", folder, error.what());
        failing = true;
        commitsUntilRetry = kCommitsBetweenRetries;
        return false;
    }
    if (failing) LogWarning("Saving to {} works again", folder);
    failing = false;
    return true;
}

std::string SaveStore::DatabasePath() const {
    return folder + "/preferences.db";
}

} // namespace platform
