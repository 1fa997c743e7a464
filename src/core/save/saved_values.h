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

/// Null when absent, so that every lenient read of it gives its default.
Json GetSavedRecord(std::string_view key);
void SetSavedRecord(std::string_view key, const Json& record);

/// A date that is a member of a record, in the stored form or in ISO 8601.
std::optional<DateTime> DateOf(const Json& member);

} // namespace game
