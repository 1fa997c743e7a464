/*
 * Keeps one list of entries for each value type in memory and writes all of them to one JSON file.
 * Setters go through Store, which changes a list and then saves the whole set; getters search the
 * loaded lists and return copies. Both reach the lists through Loaded, so the first use loads the
 * file. Since the lists are separate, one key can hold an integer and a text at once.
 */
#include "core/save/prefs_manager.h"

#include "core/save/utility.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr std::string_view kFileName = PrefsManager::kFileName;
std::optional<SerializedPrefs> prefs;

void CheckIfFileExistCreateIfNot() {
    if (!platform::DataFileExists(kFileName)) platform::StageDataFile(kFileName, "");
}

SerializedPrefs LoadPrefsIfExists() {
    return Utility::ReadFromJsonAsync<SerializedPrefs>(kFileName).value_or(SerializedPrefs{});
}

SerializedPrefs& Loaded() {
    // Initialize must fill `prefs` without calling Loaded, or the two would call each other
    // without end.
    if (!prefs) PrefsManager::Initialize();
    return *prefs;
}

void Save() {
    Utility::SaveToJsonAsync(Loaded(), kFileName);
}

// `list` must belong to `prefs`, because Save writes `prefs` and not the argument. An entry with
// the same key is replaced where it stands; a new one goes to the end.
template <class Pref>
void Store(std::vector<Pref>& list, Pref pref) {
    const int index = Utility::IndexOf(list, [&](const Pref& old) { return old.Key == pref.Key; });
    if (index >= 0) {
        list[index] = std::move(pref);
    } else {
        list.push_back(std::move(pref));
    }
    Save();
}

template <class Pref>
Pref Fetch(const std::vector<Pref>& list, std::string_view key, Pref fallback = {}) {
    if (const auto found = std::ranges::find(list, key, &Pref::Key); found != list.end()) return *found;
    LogWarning("No such value found !");
    return fallback;
}

} // namespace

void PrefsManager::Initialize() {
    CheckIfFileExistCreateIfNot();
    prefs = LoadPrefsIfExists();
}

const SerializedPrefs& PrefsManager::Prefs() {
    return Loaded();
}

void PrefsManager::SetIntPrefs(int value, const std::string& key) {
    Store(Loaded().IntegerPrefs, {{key}, value});
}

void PrefsManager::SetFloatPrefs(float value, const std::string& key) {
    Store(Loaded().FloatPrefs, {{key}, value});
}

void PrefsManager::SetStringPrefs(const std::string& value, const std::string& key) {
    Store(Loaded().StringPrefs, {{key}, value});
}

void PrefsManager::SetVector3Prefs(Vec3 value, const std::string& key) {
    Store(Loaded().Vector3Prefs, {{key}, value.x, value.y, value.z});
}

void PrefsManager::SetQuaternionPrefs(Quat value, const std::string& key) {
    Store(Loaded().QuaternionPrefs, {{key}, value.x, value.y, value.z, value.w});
}

int PrefsManager::GetIntPrefs(std::string_view key) {
    // A stored -1 and a missing key give the same result; only the warning tells them apart.
    return Fetch(Loaded().IntegerPrefs, key, {{}, -1}).Value;
}

float PrefsManager::GetFloatPrefs(std::string_view key) {
    return Fetch(Loaded().FloatPrefs, key, {{}, -1.0f}).Value;
}

std::string PrefsManager::GetStringPrefs(std::string_view key) {
    return Fetch(Loaded().StringPrefs, key).Value;
}

Vec3 PrefsManager::GetVector3Prefs(std::string_view key) {
    const Vector3Pref pref = Fetch(Loaded().Vector3Prefs, key);
    return {pref.X, pref.Y, pref.Z};
}

Quat PrefsManager::GetQuaternionPrefs(std::string_view key) {
    const QuaternionPref pref = Fetch(Loaded().QuaternionPrefs, key);
    // Quat is built with w first, though the pref is filled in the order x, y, z, w.
    return {pref.W, pref.X, pref.Y, pref.Z};
}

} // namespace game
