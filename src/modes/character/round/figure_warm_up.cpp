/*
 * Gathers figure and weapon keys from the role table into a set, so a model shared by several
 * roles is loaded once.
 */
#include "modes/character/round/figure_warm_up.h"

#include <set>

#include "engine/model/model.h"
#include "modes/character/roles/role_data.h"

namespace game {

Routine WarmUpFigureModels() {
    std::set<std::string> keys;
    for (const auto& [role, entry] : RoleTable::All()) {
        keys.insert(entry.figure);
        if (!entry.weapon.empty()) keys.insert(entry.weapon);
    }
    for (const std::string& key : keys) {
        co_await NextFrame();
        Model::Load(key);
    }
}

} // namespace game
