#include "core/save/saved_values.h"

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

std::optional<DateTime> DateOf(const Json& member) {
    return DateTime::ParseRecord(member.StringOr(""), "in a record");
}

} // namespace game
