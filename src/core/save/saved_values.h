#pragma once

#include <optional>
#include <string_view>

#include "core/prelude.h"
#include "engine/assets/json.h"
#include "platform/storage/preferences.h"

// Dates and records in the preferences. One that cannot be read is logged and counts as absent.
namespace game {

using platform::Preferences;

std::optional<DateTime> GetSavedDate(std::string_view key);
void SetSavedDate(std::string_view key, DateTime date);

/// A moment from which something counts: a regeneration, a cooldown, a daily or weekly reset. One that lies
/// ahead of `now` (the clock was ahead, then put right) counts as now, and is stored so; otherwise whatever
/// counts from it would wait until the clock caught up, and "now" at every read would never come nearer.
std::optional<DateTime> GetSavedPastDate(std::string_view key, DateTime now);
/// A moment until which something waits, which is never set more than `longest` after its moment of
/// setting. One further ahead of `now` counts as `now + longest`, for the same reason.
std::optional<DateTime> GetSavedWaitEnd(std::string_view key, DateTime now, TimeSpan longest);

/// Null when absent, so that every lenient read of it gives its default.
Json GetSavedRecord(std::string_view key);
void SetSavedRecord(std::string_view key, const Json& record);

/// A whole number that a saved record holds, held to least..most. One that is no whole number (null, a
/// text, a list, a fraction) reads as `fallback`, and one outside the bounds as the bound it passes, each
/// with the one warning that names `place` and what it held. Callers leave out members that are absent.
int SavedIntIn(const Json& value, std::string_view place, int fallback, int least, int most);
/// A member of a saved record, read as `fallback` when it is missing or holds no value of its kind (a whole
/// number within int, a number within float, a text). An absent record gives `fallback` quietly; a present
/// one that lacks the member or holds another kind gets the one warning that names `key.member` and what it
/// held, and a record that is no object the one warning that names `key`.
int SavedMemberInt(const Json& record, std::string_view key, std::string_view member, int fallback);
float SavedMemberFloat(const Json& record, std::string_view key, std::string_view member, float fallback);
std::string SavedMemberString(const Json& record, std::string_view key, std::string_view member,
                              std::string_view fallback);
/// What a saved JSON value holds, as a warning shows it.
std::string Shown(const Json& value);

/// A date that is a member of a record, in the stored form or in ISO 8601.
std::optional<DateTime> DateOf(const Json& member);

} // namespace game
