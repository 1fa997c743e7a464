/*
 * Converts the preference lists to and from JSON through one shared walk over their names, so that
 * reading and writing cannot drift apart. VisitLists names the lists and VisitFields the fields of
 * one entry; FromJson fills them through the Read overloads, and ToJson collects them into arrays.
 * A new list or field must join these walks, or it is neither read nor written.
 */
#include "core/save/serialized_prefs.h"

#include "core/prelude.h"
#include "engine/assets/json.h"

namespace game {
namespace {

// The type of the field selects the overload, and so the conversion and its default.
void Read(const Json& json, std::string& value) {
    value = json.StringOr("");
}

void Read(const Json& json, int& value) {
    value = json.IntOr(0);
}

void Read(const Json& json, float& value) {
    value = json.FloatOr(0);
}

/// Calls `visit` with the name and the value of each field, in the file's order.
void VisitFields(auto& pref, auto visit) {
    visit("Key", pref.Key);
    // The kinds are told apart at compile time by the fields they have: a type with Value has that
    // alone beside its key, the others have X, Y and Z, and a quaternion also W.
    if constexpr (requires { pref.Value; }) {
        visit("Value", pref.Value);
    } else {
        visit("X", pref.X);
        visit("Y", pref.Y);
        visit("Z", pref.Z);
    }
    if constexpr (requires { pref.W; }) visit("W", pref.W);
}

void VisitLists(auto& prefs, auto visit) {
    visit("StringPrefs", prefs.StringPrefs);
    visit("IntegerPrefs", prefs.IntegerPrefs);
    visit("FloatPrefs", prefs.FloatPrefs);
    visit("Vector3Prefs", prefs.Vector3Prefs);
    visit("QuaternionPrefs", prefs.QuaternionPrefs);
}

} // namespace

SerializedPrefs SerializedPrefs::FromJson(const Json& json) {
    SerializedPrefs prefs;
    VisitLists(prefs, [&](const char* listName, auto& list) {
        for (const Json& entry : json[listName].ItemsOrEmpty()) {
            // The entry is appended first and filled in place, so one with missing members still
            // keeps its position in the list.
            VisitFields(list.emplace_back(),
                        [&](const char* name, auto& field) { Read(entry[name], field); });
        }
    });
    return prefs;
}

Json SerializedPrefs::ToJson() const {
    Json json = Json::Object();
    VisitLists(*this, [&](const char* listName, const auto& list) {
        Json entries = Json::Array();
        for (const auto& pref : list) {
            Json entry = Json::Object();
            VisitFields(pref, [&](const char* name, const auto& field) { entry.Set(name, field); });
            entries.Add(entry);
        }
        json.Set(listName, entries);
    });
    return json;
}

} // namespace game
