#include "core/save/saved_values.h"

#include <algorithm>
#include <utility>

namespace game {

std::optional<DateTime> GetSavedDate(std::string_view key) {
    return DateTime::ParseRecord(Preferences::GetString(key), key);
}

void SetSavedDate(std::string_view key, DateTime date) {
    Preferences::SetString(key, date.ToString());
}

std::optional<DateTime> GetSavedPastDate(std::string_view key, DateTime now) {
    return GetSavedWaitEnd(key, now, TimeSpan());
}

std::optional<DateTime> GetSavedWaitEnd(std::string_view key, DateTime now, TimeSpan longest) {
    const std::optional<DateTime> stored = GetSavedDate(key);
    if (!stored || *stored <= now + longest) return stored;
    SetSavedDate(key, now + longest);
    // As stored, to the second, so that the next read agrees.
    return GetSavedDate(key);
}

Json GetSavedRecord(std::string_view key) {
    return Json::ParseRecord(Preferences::GetString(key), key);
}

void SetSavedRecord(std::string_view key, const Json& record) {
    Preferences::SetString(key, record.Dump());
}

int SavedIntIn(const Json& value, std::string_view place, int fallback, int least, int most) {
    if (!value.IsInteger()) {
        platform::WarnCorrected(place, Shown(value), std::to_string(fallback));
        return fallback;
    }
    const int64_t read = value.Int64();
    const int held = static_cast<int>(std::clamp<int64_t>(read, least, most));
    if (held != read) platform::WarnCorrected(place, Shown(value), std::to_string(held));
    return held;
}

std::string Shown(const Json& value) {
    if (value.IsString()) return platform::Quoted(value.String());
    constexpr size_t kLongest = 60;
    const std::string text = value.Dump();
    return text.size() <= kLongest ? text
                                   : fmt::format("{}... ({} bytes)", text.substr(0, kLongest), text.size());
}

std::optional<DateTime> DateOf(const Json& member) {
    return DateTime::ParseRecord(member.StringOr(""), "in a record");
}

} // namespace game
