#include "platform/storage/preferences.h"

#include "platform/storage/save_store.h"

namespace platform {
namespace {

template <class T>
const T* FindAs(std::string_view key) {
    return std::get_if<T>(SaveStore::Shared().Find(key));
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = FindAs<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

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

void Preferences::DeleteAll() {
    SaveStore::Shared().EraseAll();
}

} // namespace platform
