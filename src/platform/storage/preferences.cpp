/*
 * Gives typed access to the values that the shared `SaveStore` holds in memory. The typed getters
 * go through `Get`, which tells the tap, looks the key up and checks the type of what it finds.
 * The setters only change the store, so nothing here touches the disk.
 */
#include "platform/storage/preferences.h"

#include "platform/log.h"
#include "platform/storage/save_store.h"

namespace platform {
namespace {

std::function<void(std::string_view, const PreferenceValue&)> preferenceTap;

template <class T>
T Get(std::string_view key, T fallback) {
    // The tap runs before the lookup, so it hears of keys that are present too.
    if (preferenceTap) preferenceTap(key, fallback);
    const PreferenceValue* stored = SaveStore::Shared().Find(key);
    if (!stored) return fallback;
    // The match is exact: a stored int 3 asked for as a float gives the fallback, not 3.0.
    if (const T* value = std::get_if<T>(stored)) return *value;
    // A value of another type was written by something else, or by hand: it counts as absent.
    WarnCorrected(key, Shown(*stored), Shown(PreferenceValue(fallback)));
    return fallback;
}

} // namespace

std::string Shown(const PreferenceValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return Quoted(*text);
    return std::visit([](auto number) { return fmt::format("{}", number); }, value);
}

void SetPreferenceTap(std::function<void(std::string_view, const PreferenceValue&)> tap) {
    preferenceTap = std::move(tap);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // `T` has to be a type that the variant holds, hence the copy into a string.
    return Get(key, std::string(fallback));
}

// Returns a copy of whatever type is stored, without telling the tap.
std::optional<PreferenceValue> Preferences::Find(std::string_view key) {
    const PreferenceValue* value = SaveStore::Shared().Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

bool Preferences::HasKey(std::string_view key) {
    return SaveStore::Shared().Find(key) != nullptr;
}

void Preferences::SetInt(std::string_view key, int value) {
    SaveStore::Shared().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    SaveStore::Shared().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    SaveStore::Shared().Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    SaveStore::Shared().Erase(key);
}

} // namespace platform
