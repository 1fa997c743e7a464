#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/storage/preferences.h"

struct sqlite3;

namespace platform {

using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
/// File contents by name.
using FileMap = std::map<std::string, std::string, std::less<>>;

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : runtime_error(message), damaged(damaged) {}

    /// The file's content is at fault, not the disk or its permissions.
    const bool damaged;
};

/// The database file behind the preferences. It also carries the bytes of files that are committed but
/// not yet in place. Every operation throws `DatabaseError`.
class SaveDatabase {
public:
    enum class Access { ReadWrite, ReadOnly };

    SaveDatabase(const std::string& path, Access access);
    SaveDatabase(const SaveDatabase&) = delete;
    SaveDatabase& operator=(const SaveDatabase&) = delete;
    ~SaveDatabase();

    PreferenceMap ReadPreferences();
    /// Every row, whatever its name: the caller decides which it finishes.
    FileMap ReadPendingFiles();

    /// One transaction. A changed key that `values` lacks is deleted.
    void Write(const PreferenceMap& values, const std::set<std::string>& changedKeys, const FileMap& files);
    void ForgetPendingFiles();

private:
    void Execute(const char* sql);

    sqlite3* connection = nullptr;
};

} // namespace platform
