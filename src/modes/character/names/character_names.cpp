#include <cctype>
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

/// Whether a nickname is the word of a role ("Duck"), which beside the role card's "POLICE" would read as
/// what the figure is rather than who.
bool IsRoleWord(std::string_view name) {
    const auto lower = [](std::string_view text) {
        std::string out(text);
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    static const std::set<std::string> words = [&lower] {
        std::set<std::string> made;
        for (const Role role : EnumValues<Role>()) made.insert(lower(EnumName(role)));
        return made;
    }();
    return words.contains(lower(name));
}

size_t DistinctNames() {
    static const size_t count = [] {
        std::set<std::string> distinct;
        for (const std::string& name : NameGenerator::Names())
            if (!IsRoleWord(name)) distinct.insert(name);
        return distinct.size();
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
    } while (IsRoleWord(name) || (!mayRepeat && taken.contains(name)));
    names[&character] = {Ref<const Character>(&character), name};
    return name;
}

} // namespace game
