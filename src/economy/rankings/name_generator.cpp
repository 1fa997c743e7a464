/*
 * Loads the nickname table once, on first use, and folds a number into a position in it by
 * remainder.
 */
#include "economy/rankings/name_generator.h"

#include "engine/assets/json.h"

namespace game {

const std::vector<std::string>& NameGenerator::Names() {
    static const std::vector<std::string> names = engine::Json::Load("tables/nicknames.json").Strings();
    return names;
}

int NameGenerator::Wrap(int number) {
    return static_cast<int>(static_cast<size_t>(number) % Names().size());
}

} // namespace game
