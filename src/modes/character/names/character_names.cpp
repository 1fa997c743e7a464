#include <map>
#include <set>

#include "economy/profile/profile_helper.h"
#include "economy/rankings/name_generator.h"
#include "modes/character/character/character.h"

namespace game {
namespace {

struct Nickname {
    Ref<const Character> holder;
    std::string name;
};

/// Made on first use, so that a nickname asked for before Init still has a home.
std::map<const Character*, Nickname>& CharacterName() {
    static std::map<const Character*, Nickname> names;
    return names;
}

size_t DistinctNames() {
    static const size_t count = [] {
        const std::vector<std::string>& table = NameGenerator::Names();
        return std::set<std::string>(table.begin(), table.end()).size();
    }();
    return count;
}

} // namespace

void NameUtil::Init() {
    CharacterName().clear();
}

std::string NameUtil::GetName(const Character& character) {
    if (character.IsPlayer()) return GetPlayerName();
    auto& names = CharacterName();
    std::erase_if(names, [](const auto& entry) { return !entry.second.holder; });
    if (const auto found = names.find(&character); found != names.end()) return found->second.name;
    std::set<std::string> taken;
    for (const auto& [holder, nickname] : names) taken.insert(nickname.name);
    const std::vector<std::string>& table = NameGenerator::Names();
    // Once every distinct name is held, names may repeat rather than be drawn for ever.
    const bool mayRepeat = taken.size() >= DistinctNames();
    std::string name;
    do {
        name = table[Random::Shared().Range(0, static_cast<int>(table.size()))];
    } while (!mayRepeat && taken.contains(name));
    names[&character] = {Ref<const Character>(&character), name};
    return name;
}

} // namespace game
