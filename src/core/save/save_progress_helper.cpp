/*
 * Holds the backup's entries in a map and rewrites the whole file from it when an entry changes.
 * KeyValueStore loads the file on first use, and lookups and updates go through it before they
 * touch the map directly. Lookups by key give copies, so callers cannot change the map through
 * them.
 */
#include "core/save/save_progress_helper.h"

#include <set>

#include "core/prelude.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr std::string_view kFileName = SaveProgressHelper::kFileName;
BackupEntries keyValueStore;
bool loaded = false;
/// Some keys are asked for every frame; each is reported missing once.
std::set<std::string, std::less<>> reportedMissing;

template <class T>
std::optional<T> GetAs(std::string_view key) {
    const std::optional<BackupValue> value = SaveProgressHelper::GetValue(key);
    // An entry of the other type gives nothing and logs nothing, unlike a missing key, which
    // GetValue reports.
    return value && std::holds_alternative<T>(*value) ? std::optional(std::get<T>(*value)) : std::nullopt;
}

} // namespace

void SaveProgressHelper::LoadFromFile() {
    // Set before the early returns, so that a missing or unreadable file is tried once and not at
    // every lookup.
    loaded = true;
    const std::string filePath = platform::DataPath(kFileName);
    if (!platform::DataFileExists(kFileName)) {
        LogInfo("No binary file found at: {}", filePath);
        return;
    }
    const auto bytes = platform::ReadDataFile(kFileName, kMaxBackupBytes);
    auto entries = bytes ? ReadBackup(*bytes) : std::nullopt;
    if (!entries) {
        LogError("Cannot read the backup {}; the preferences are used instead", filePath);
        return;
    }
    keyValueStore = std::move(*entries);
    LogInfo("Data loaded from binary file: {}", filePath);
}

void SaveProgressHelper::SaveToFile() {
    platform::StageDataFile(kFileName, WriteBackup(KeyValueStore()));
    LogInfo("Data saved to binary file: {}", platform::DataPath(kFileName));
}

void SaveProgressHelper::AddOrUpdateKey(std::string_view key, BackupValue value) {
    const auto old = KeyValueStore().find(key);
    const bool present = old != keyValueStore.end();
    LogInfo("Key '{}{}", key, present ? "' updated." : "' added.");
    // The comparison includes the type: an integer 1 and the text "1" differ, and the file is
    // saved.
    if (present && old->second == value) return;
    keyValueStore.insert_or_assign(std::string(key), std::move(value));
    SaveToFile();
}

std::optional<BackupValue> SaveProgressHelper::GetValue(std::string_view key) {
    // The find must come before keyValueStore is used directly, because it may load the file and
    // replace the map.
    if (const auto found = KeyValueStore().find(key); found != keyValueStore.end()) return found->second;
    if (!reportedMissing.contains(key)) {
        reportedMissing.emplace(key);
        LogInfo("Key '{}' not found.", key);
    }
    return std::nullopt;
}

std::optional<int> SaveProgressHelper::GetInt(std::string_view key) {
    return GetAs<int>(key);
}

std::optional<std::string> SaveProgressHelper::GetString(std::string_view key) {
    return GetAs<std::string>(key);
}

const BackupEntries& SaveProgressHelper::KeyValueStore() {
    if (!loaded) LoadFromFile();
    return keyValueStore;
}

} // namespace game
