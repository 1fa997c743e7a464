/*
 * Compares the two stores of a save, the preferences and the backup. Keys are matched without
 * regard to case and underscores, and values by their JSON text, so differences in spelling
 * between the stores do not count.
 */
#include "soak/saved_state.h"

#include "core/save/save_progress_helper.h"
#include "platform/storage/save_store.h"
#include "soak/script.h"

namespace game::soak {
namespace {

/// One value may be "DisplayStage" in one store and "display_stage" in the other.
std::string Plain(std::string_view key) {
    std::string plain;
    for (const unsigned char c : key) {
        // `c` is unsigned because std::tolower is undefined for negative values, which a plain
        // char may hold.
        if (c != '_') plain += static_cast<char>(std::tolower(c));
    }
    return plain;
}

template <class Store>
void Mix(size_t& digest, const Store& store) {
    constexpr size_t kPrime = 1'099'511'628'211;
    for (const auto& [key, value] : store) {
        digest = (digest ^ std::hash<std::string>()(key)) * kPrime;
        digest = (digest ^ std::hash<typename Store::mapped_type>()(value)) * kPrime;
    }
}

} // namespace

const PreferenceMap& AllPreferences() {
    return platform::SaveStore::Shared().Values();
}

std::optional<std::string> BackupKeyOf(std::string_view preference) {
    const std::string plain = Plain(preference);
    for (const auto& [key, value] : SaveProgressHelper::KeyValueStore()) {
        if (Plain(key) == plain) return key;
    }
    return std::nullopt;
}

std::string Describe(const PreferenceValue& value) {
    return std::visit([](const auto& held) { return Json(held).Dump(); }, value);
}

// Only digests from the same process can be compared, since std::hash promises equal results only
// within one execution.
size_t DigestOfStores() {
    size_t digest = 0;
    Mix(digest, AllPreferences());
    Mix(digest, SaveProgressHelper::KeyValueStore());
    return digest;
}

void CheckThatStoresAgree() {
    std::map<std::string, std::string> preferences;
    for (const auto& [key, value] : AllPreferences()) preferences[Plain(key)] = Describe(value);
    // Checked in one direction only: a preference without a backup copy is fine. A backup key that
    // the preferences lack is looked up as an empty text, which is not valid JSON, so it fails as
    // well.
    for (const auto& [key, value] : SaveProgressHelper::KeyValueStore()) {
        const std::string copy = std::visit([](const auto& held) { return Describe(held); }, value);
        if (copy != preferences[Plain(key)])
            throw Fault("{} is {} in the backup and {} in the preferences", key, copy,
                        preferences[Plain(key)]);
    }
}

} // namespace game::soak
