/*
 * Keeps preferences and pending file contents in two SQLite tables. `SaveDatabase` owns the
 * connection, and the short-lived `Statement` objects must be finalized before it closes. SQLite's
 * result codes pass through `Check`, which throws `DatabaseError` and marks whether the content is
 * to blame, so that the caller can choose between retrying and starting a new file. `Write` stores
 * both kinds of change in one transaction, and `ForgetPendingFiles` is for the time when the files
 * are in place.
 */
#include "platform/storage/save_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>

#include "platform/storage/files.h"

namespace platform {
namespace {

void Check(int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the tables are not ours.
    const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errstr(code), damaged);
}

/// Opens without creating or locking anything. A log that a kill left behind still has to be read.
std::string ReadOnlyUri(const std::string& path) {
    // Every byte is escaped, so a "?" or "#" in the path cannot end it early: "a?" becomes
    // "%61%3F".
    std::string uri = "file:";
    for (const unsigned char byte : path) uri += fmt::format("%{:02X}", byte);
    return uri + (FileExists(path + "-wal") ? "?vfs=unix-none" : "?immutable=1");
}

/// A prepared statement whose first column or parameter is a name and whose second is a value.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        // If this throws, the destructor does not run, but a failed prepare leaves the handle null
        // and nothing to finalize.
        Check(sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    bool NextRow() {
        const int code = sqlite3_step(handle);
        Check(code);
        return code == SQLITE_ROW;
    }

    std::string Bytes(int column) {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(handle, column));
        // SQLite returns a null pointer for an empty blob as well as for NULL; both become an
        // empty string.
        return data ? std::string(data, sqlite3_column_bytes(handle, column)) : std::string();
    }

    PreferenceValue Value() {
        // The value column is declared without a type, so a row keeps the type it was bound with,
        // and that type picks the variant's alternative.
        switch (sqlite3_column_type(handle, 1)) {
            case SQLITE_INTEGER:
                return sqlite3_column_int(handle, 1);
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(handle, 1));
            case SQLITE_NULL: // How the database keeps a NaN.
                return std::numeric_limits<float>::quiet_NaN();
            default:
                return Bytes(1);
        }
    }

    void BindValue(int value) { Check(sqlite3_bind_int(handle, 2, value)); }
    void BindValue(float value) { Check(sqlite3_bind_double(handle, 2, value)); }
    void BindValue(const std::string& value) { BindText(2, value); }
    void BindBlob(const std::string& bytes) {
        // `SQLITE_STATIC` means that SQLite keeps only the pointer, so the bytes must stay alive
        // and unchanged until the statement has run.
        Check(sqlite3_bind_blob64(handle, 2, bytes.data(), bytes.size(), SQLITE_STATIC));
    }

    // Binds the name, runs the statement once and resets it for the next row. A value has to be
    // bound before this call if the statement takes one.
    void RunFor(const std::string& name) {
        BindText(1, name);
        NextRow();
        sqlite3_reset(handle);
        ReachSaveStep();
    }

private:
    void BindText(int index, const std::string& text) {
        Check(sqlite3_bind_text64(handle, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    sqlite3_stmt* handle = nullptr;
};

} // namespace

SaveDatabase::SaveDatabase(const std::string& path, Access access) {
    const bool writable = access == Access::ReadWrite;
    try {
        // SQLite may hand out a connection even when opening fails, and the destructor does not
        // run after a throwing constructor, so the handler below closes it.
        Check(writable ? sqlite3_open(path.c_str(), &connection)
                       : sqlite3_open_v2(ReadOnlyUri(path).c_str(), &connection,
                                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr));
        // The data folder's own lock keeps other processes out, so the log needs no shared memory.
        Execute("PRAGMA locking_mode = EXCLUSIVE");
        if (!writable) return;
        // SQLite may quietly open a file read-only when it cannot be written. That becomes an
        // error here, one that does not count as damage.
        if (sqlite3_db_readonly(connection, "main") == 1) Check(SQLITE_READONLY);
        Execute(
            "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
            "CREATE TABLE IF NOT EXISTS pending_files (name TEXT PRIMARY KEY, bytes BLOB) WITHOUT ROWID");
    } catch (...) {
        sqlite3_close(connection);
        throw;
    }
}

SaveDatabase::~SaveDatabase() {
    sqlite3_close(connection);
}

PreferenceMap SaveDatabase::ReadPreferences() {
    PreferenceMap values;
    Statement select(connection, "SELECT key, value FROM preferences");
    while (select.NextRow()) values.emplace(select.Bytes(0), select.Value());
    return values;
}

FileMap SaveDatabase::ReadPendingFiles() {
    FileMap files;
    Statement select(connection, "SELECT name, bytes FROM pending_files");
    while (select.NextRow()) files.emplace(select.Bytes(0), select.Bytes(1));
    return files;
}

void SaveDatabase::Write(const PreferenceMap& values, const std::set<std::string>& changedKeys,
                         const FileMap& files) {
    // Files are synced, so a power cut could leave them ahead of a transaction that was not.
    Execute(files.empty() ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
    // `synchronous` cannot be changed inside a transaction, so it is set before this line. If a
    // later step throws, the transaction stays open until the connection is closed, which rolls it
    // back.
    Execute("BEGIN IMMEDIATE");
    Statement put(connection, "REPLACE INTO preferences VALUES (?, ?)");
    Statement erase(connection, "DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : changedKeys) {
        // With changed keys "a" and "b" and only "a" in `values`, "a" is written and the row of
        // "b" is deleted.
        if (const auto found = values.find(key); found != values.end()) {
            std::visit([&](const auto& value) { put.BindValue(value); }, found->second);
            put.RunFor(key);
        } else {
            erase.RunFor(key);
        }
    }
    Statement putFile(connection, "REPLACE INTO pending_files VALUES (?, ?)");
    for (const auto& [name, bytes] : files) {
        putFile.BindBlob(bytes);
        putFile.RunFor(name);
    }
    Execute("COMMIT");
}

void SaveDatabase::ForgetPendingFiles() {
    // The weaker sync is enough: if a power cut undoes the deletion, the next start puts the same
    // bytes in place again.
    Execute("PRAGMA synchronous = NORMAL; DELETE FROM pending_files");
}

void SaveDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
    ReachSaveStep();
}

} // namespace platform
