/*
 * Passes the level's destruction on to PresetPositioner, which resets the scopes.
 */
#include "modes/character/setup/character_level.h"

#include "modes/character/setup/preset_positioner.h"

namespace game {

void CharacterLevel::OnDestroy() {
    PresetPositioner::ResetAllScopes();
}

} // namespace game
