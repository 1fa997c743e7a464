#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<int, float, std::string>;

/// What a stored value holds, as a warning shows it: a text in quotes, a number as it is.
std::string Shown(const PreferenceValue& value);

/// The player's saved values by key. Reads and writes touch only memory; the changes of a frame reach the
/// disk together in `CommitStorage`. Until a data folder is opened the values simply live in memory.
/// A key that holds a value of another type reads as the fallback.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static std::optional<PreferenceValue> Find(std::string_view key);
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
};

} // namespace platform
