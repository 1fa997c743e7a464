/*
 * Reads and writes single preference entries as dates or JSON records, and logs whatever has to be
 * put right. Dates go through GetSavedDate and SetSavedDate, on which the two readers that hold a
 * date to a limit are built. Members of a record go through the SavedMember template, to which
 * each typed reader hands a lambda that accepts or refuses the value. No state is kept here: each
 * call works on Preferences or on the Json it is given.
 */
#include "core/save/saved_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace game {
namespace {

// The overloads of Counted let SavedMember write a fallback of any of its three types into a
// warning.
std::string Counted(int value) {
    return std::to_string(value);
}
std::string Counted(float value) {
    return fmt::format("{}", value);
}
std::string Counted(const std::string& value) {
    return platform::Quoted(value);
}

/// The member as `read` takes it, or `fallback` with the warning when a present record holds it otherwise.
template <class Value, class Read>
Value SavedMember(const Json& record, std::string_view key, std::string_view member, Value fallback,
                  Read read) {
    // This has to come before the object test, which would otherwise warn about a record that was
    // simply never saved.
    if (record.IsNull()) return fallback;
    if (!record.IsObject()) {
        platform::WarnCorrected(key, Shown(record), "no record");
        return fallback;
    }
    const Json value = record[member];
    const std::optional<Value> held = read(value);
    // Has tells a member that is missing from one that is present with an unsuitable value, so the
    // warning can say which it was.
    if (!held)
        platform::WarnCorrected(fmt::format("{}.{}", key, member),
                                record.Has(member) ? Shown(value) : "nothing", Counted(fallback));
    return held.value_or(fallback);
}

} // namespace

std::optional<DateTime> GetSavedDate(std::string_view key) {
    return DateTime::ParseRecord(Preferences::GetString(key), key);
}

void SetSavedDate(std::string_view key, DateTime date) {
    Preferences::SetString(key, date.ToString());
}

std::optional<DateTime> GetSavedPastDate(std::string_view key, DateTime now) {
    // With no wait allowed the limit is `now` itself: a date equal to it is kept, and a later one
    // is moved back.
    return GetSavedWaitEnd(key, now, TimeSpan());
}

std::optional<DateTime> GetSavedWaitEnd(std::string_view key, DateTime now, TimeSpan longest) {
    const std::optional<DateTime> stored = GetSavedDate(key);
    // At 12:00 with a longest wait of one hour, a stored 12:30 is returned untouched, while 15:00
    // is rewritten as 13:00. An absent date is returned as absent and nothing is written.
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
    // The clamp works on 64 bits and narrows afterwards. With bounds 0 to 10, 4294967297 gives 10;
    // narrowed first, it would have become 1 and passed as valid. The bounds must be in order, as
    // std::clamp requires.
    const int64_t read = value.Int64();
    const int held = static_cast<int>(std::clamp<int64_t>(read, least, most));
    if (held != read) platform::WarnCorrected(place, Shown(value), std::to_string(held));
    return held;
}

int SavedMemberInt(const Json& record, std::string_view key, std::string_view member, int fallback) {
    return SavedMember(record, key, member, fallback, [](const Json& value) -> std::optional<int> {
        // A number beyond int is refused here, not clamped as in SavedIntIn: 3000000000 gives the
        // fallback.
        if (!value.IsInteger() || !std::in_range<int>(value.Int64())) return std::nullopt;
        return static_cast<int>(value.Int64());
    });
}

float SavedMemberFloat(const Json& record, std::string_view key, std::string_view member, float fallback) {
    return SavedMember(record, key, member, fallback, [](const Json& value) -> std::optional<float> {
        // The range is tested as a double, before the conversion to float. 1e39 is a valid double
        // but lies beyond the largest float, about 3.4e38, so it gives the fallback.
        if (!value.IsNumber() || std::abs(value.Double()) > std::numeric_limits<float>::max())
            return std::nullopt;
        return value.Float();
    });
}

std::string SavedMemberString(const Json& record, std::string_view key, std::string_view member,
                              std::string_view fallback) {
    // The copy into a string makes the template's Value std::string, the type that the lambda's
    // optional holds.
    return SavedMember(record, key, member, std::string(fallback), [](const Json& value) {
        return value.IsString() ? std::optional(value.String()) : std::nullopt;
    });
}

std::string Shown(const Json& value) {
    if (value.IsString()) return platform::Quoted(value.String());
    // Keeps a large record from filling the log: a dump of 200 bytes shows its first 60, then "...
    // (200 bytes)".
    constexpr size_t kLongest = 60;
    const std::string text = value.Dump();
    return text.size() <= kLongest ? text
                                   : fmt::format("{}... ({} bytes)", text.substr(0, kLongest), text.size());
}

std::optional<DateTime> DateOf(const Json& member) {
    // The member comes without its key, so a fixed phrase takes the place of the name that
    // GetSavedDate passes.
    return DateTime::ParseRecord(member.StringOr(""), "in a record");
}

} // namespace game
