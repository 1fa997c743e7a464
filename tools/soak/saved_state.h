#pragma once

#include <optional>
#include <string>

#include "core/save/backup_format.h"
#include "platform/storage/save_database.h"

// The two stores of the data folder that is open.
namespace game::soak {

using platform::PreferenceMap;
using platform::PreferenceValue;

const PreferenceMap& AllPreferences();

/// The key under which the backup holds a copy of this preference, if it does.
std::optional<std::string> BackupKeyOf(std::string_view preference);

/// As JSON, which is how the driver's `set` takes it.
std::string Describe(const PreferenceValue& value);

/// Differs, in all likelihood, whenever a value in either store does.
size_t DigestOfStores();

/// Throws Fault unless each value in the backup is in the preferences too.
void CheckThatStoresAgree();

} // namespace game::soak
