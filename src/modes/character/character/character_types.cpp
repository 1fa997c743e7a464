/*
 * Hashes parameter names to int keys and keeps each action's key in one static map that callers
 * share.
 */
#include "modes/character/character/character_types.h"

#include <map>

namespace game {

int CharacterAnimatorHashedKey::Hash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Without the cast, a byte above 127 could sign-extend and change the upper bits of the
        // hash.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

int CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction action) {
    static std::map<CharacterAction, int> keys;
    const auto found = keys.find(action);
    if (found != keys.end()) return found->second;
    return keys[action] = Hash(EnumName(action));
}

} // namespace game
