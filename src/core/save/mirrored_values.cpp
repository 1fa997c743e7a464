/*
 * Keeps one value in two stores. The setters write the preferences and then the backup; the
 * getters prefer the backup and use the preferences when it has nothing of the wanted type. The
 * getters store nothing back, so a clamped or mistyped value stays in its store until the next
 * set.
 */
#include "core/save/mirrored_values.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "core/save/save_progress_helper.h"
#include "platform/storage/preferences.h"

namespace game {

using platform::Preferences;

namespace {

/// The stored whole number, or nothing with a warning when the store holds a value of another type.
template <class Value>
std::optional<int> WholeNumber(const std::optional<Value>& stored, std::string_view place,
                               std::string_view counted) {
    if (!stored) return std::nullopt;
    if (const int* number = std::get_if<int>(&*stored)) return *number;
    platform::WarnCorrected(
        place,
        std::visit([](const auto& value) { return platform::Shown(platform::PreferenceValue(value)); },
                   *stored),
        counted);
    return std::nullopt;
}

} // namespace

int GetMirroredInt(MirroredKey key, int fallback, int least, int most) {
    std::string place = fmt::format("backup {}", key.backup);
    std::optional<int> value = WholeNumber(SaveProgressHelper::GetValue(key.backup), place, "absent");
    if (!value) {
        place = std::string(key.preference);
        value = WholeNumber(Preferences::Find(key.preference), place, std::to_string(fallback));
    }
    const int read = value.value_or(fallback);
    // The fallback is clamped too: with fallback 0 and least 1, the result is 1 and the warning
    // names the preference. `least` must not exceed `most`.
    const int held = std::clamp(read, least, most);
    if (held != read) platform::WarnCorrected(place, std::to_string(read), std::to_string(held));
    return held;
}

void SetMirroredInt(MirroredKey key, int value) {
    Preferences::SetInt(key.preference, value);
    SaveProgressHelper::AddOrUpdateKey(key.backup, value);
}

std::string GetMirroredText(MirroredKey key) {
    // The argument of value_or is computed first, so the preference is read even when the backup
    // has the text.
    return SaveProgressHelper::GetString(key.backup).value_or(Preferences::GetString(key.preference));
}

void SetMirroredText(MirroredKey key, std::string_view text) {
    Preferences::SetString(key.preference, text);
    SaveProgressHelper::AddOrUpdateKey(key.backup, std::string(text));
}

} // namespace game
