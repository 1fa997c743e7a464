#pragma once

// The backup file's format: a [MS-NRBF] stream whose root is a dictionary from text to object.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace game {

using BackupValue = std::variant<int, std::string>;
using BackupEntries = std::map<std::string, BackupValue, std::less<>>;

/// Far more than the game's two dozen entries need.
inline constexpr std::size_t kMaxBackupBytes = 1 << 20;

/// Safe on any bytes: nothing unless they are a whole stream with such a dictionary. Entries that hold
/// neither a 32-bit integer nor a text are left out.
std::optional<BackupEntries> ReadBackup(std::string_view bytes);

std::string WriteBackup(const BackupEntries& entries);

} // namespace game
