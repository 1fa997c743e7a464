#pragma once

#include <climits>
#include <string>
#include <string_view>

#include "core/prelude.h"

// The values that a player would most hate to lose are written both to the preferences and to the backup
// file, and read from the backup first.
namespace game {

/// A value's key in each of the two stores; most have the same in both.
struct MirroredKey {
    constexpr MirroredKey(const char* key) : preference(key), backup(key) {}
    constexpr MirroredKey(std::string_view preference, std::string_view backup)
        : preference(preference), backup(backup) {}
    MirroredKey(const std::string& key) : preference(key), backup(key) {}

    std::string_view preference;
    std::string_view backup;
};

/// The backup's value, else the preference's, else `fallback`, held to least..most. A value of another type
/// in either store is passed over, and one outside the bounds reads as the bound it passes, each with the one
/// warning that names the key and what it held.
int GetMirroredInt(MirroredKey key, int fallback, int least = INT_MIN, int most = INT_MAX);
void SetMirroredInt(MirroredKey key, int value);

/// Empty when neither store has it.
std::string GetMirroredText(MirroredKey key);
void SetMirroredText(MirroredKey key, std::string_view text);

} // namespace game
