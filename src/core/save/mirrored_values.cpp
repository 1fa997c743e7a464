#include "core/save/mirrored_values.h"

#include "core/save/save_progress_helper.h"
#include "platform/storage/preferences.h"

namespace game {

using platform::Preferences;

int GetMirroredInt(MirroredKey key, int fallback) {
    return SaveProgressHelper::GetInt(key.backup).value_or(Preferences::GetInt(key.preference, fallback));
}

void SetMirroredInt(MirroredKey key, int value) {
    Preferences::SetInt(key.preference, value);
    SaveProgressHelper::AddOrUpdateKey(key.backup, value);
}

std::string GetMirroredText(MirroredKey key) {
    return SaveProgressHelper::GetString(key.backup).value_or(Preferences::GetString(key.preference));
}

void SetMirroredText(MirroredKey key, std::string_view text) {
    Preferences::SetString(key.preference, text);
    SaveProgressHelper::AddOrUpdateKey(key.backup, std::string(text));
}

} // namespace game
