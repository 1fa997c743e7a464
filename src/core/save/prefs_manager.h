#pragma once

#include <string_view>

#include "core/prelude.h"
#include "core/save/serialized_prefs.h"
#include "engine/math/math.h"

namespace game {

/// Typed values by key in a readable file of their own, `Preferences.json`. A change reaches the disk with
/// the frame's transaction, so the caller never waits and saves cannot overtake one another.
class PrefsManager {
public:
    static constexpr std::string_view kFileName = "Preferences.json";

    /// Creates the file when it is missing, and loads it. Start-up calls it, and so does any earlier use.
    static void Initialize();
    static const SerializedPrefs& Prefs();

    static void SetIntPrefs(int value, const std::string& key);
    static void SetFloatPrefs(float value, const std::string& key);
    static void SetStringPrefs(const std::string& value, const std::string& key);
    static void SetVector3Prefs(Vec3 value, const std::string& key);
    static void SetQuaternionPrefs(Quat value, const std::string& key);

    // A key that is not stored gives a warning and -1, the empty text, or all zeros.
    static int GetIntPrefs(std::string_view key);
    static float GetFloatPrefs(std::string_view key);
    static std::string GetStringPrefs(std::string_view key);
    static Vec3 GetVector3Prefs(std::string_view key);
    static Quat GetQuaternionPrefs(std::string_view key);
};

} // namespace game
