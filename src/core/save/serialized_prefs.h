/*
 * Holds typed key and value entries in one list per type, with conversion to and from JSON. The
 * lists are plain vectors, so they keep the order of their entries and any repeated key.
 */
#pragma once

#include <string>
#include <vector>

namespace engine {
// A declaration is enough here, as Json appears only in signatures; code that calls the
// conversions needs the full type.
class Json;
}

namespace game {

struct BasePref {
    std::string Key;
};

struct StringPref : BasePref {
    std::string Value;
};

struct IntegerPref : BasePref {
    int Value = 0;
};

struct FloatPref : BasePref {
    float Value = 0;
};

struct Vector3Pref : BasePref {
    float X = 0, Y = 0, Z = 0;
};

struct QuaternionPref : BasePref {
    float X = 0, Y = 0, Z = 0, W = 0;
};

/// The content of `Preferences.json`; the fields bear the names of its members.
struct SerializedPrefs {
    static SerializedPrefs FromJson(const engine::Json& json);
    engine::Json ToJson() const;

    std::vector<StringPref> StringPrefs;
    std::vector<IntegerPref> IntegerPrefs;
    std::vector<FloatPref> FloatPrefs;
    std::vector<Vector3Pref> Vector3Prefs;
    std::vector<QuaternionPref> QuaternionPrefs;
};

} // namespace game
