/*
 * Copies five members to `PrefsManager` and back, so SaveAll and LoadAll must pair each value with
 * the same key and type.
 */
#include "core/save/demo.h"

#include "core/save/prefs_manager.h"

namespace game {

void Demo::SaveAll() const {
    PrefsManager::SetStringPrefs(StringValue, StringKey);
    PrefsManager::SetIntPrefs(IntegerValue, IntegerKey);
    PrefsManager::SetFloatPrefs(FloatValue, FloatKey);
    PrefsManager::SetVector3Prefs(Vector3Value, Vector3Key);
    PrefsManager::SetQuaternionPrefs(QuaternionValue, QuaternionKey);
}

// A key that was never saved overwrites its member with the fallback: IntegerValue becomes -1, not
// its initial 0.
void Demo::LoadAll() {
    StringValue = PrefsManager::GetStringPrefs(StringKey);
    IntegerValue = PrefsManager::GetIntPrefs(IntegerKey);
    FloatValue = PrefsManager::GetFloatPrefs(FloatKey);
    Vector3Value = PrefsManager::GetVector3Prefs(Vector3Key);
    QuaternionValue = PrefsManager::GetQuaternionPrefs(QuaternionKey);
}

} // namespace game
