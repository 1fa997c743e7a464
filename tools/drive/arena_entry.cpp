#include "drive/arena_entry.h"

#include "core/flow/game_manager.h"
#include "drive/game_view.h"
#include "drive/ui_search.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/character_round.h"
#include "platform/storage/preferences.h"

namespace game {

void EnterArena(Driver& driver, int won) {
    platform::Preferences::SetInt(ArenaList::kWonKey, won);
    Click(driver, "btnArena");
    const auto inPlay = [] {
        return CharacterRound::Instance() &&
               GameManager::Instance()->CurrentGameState() == GameState::IN_GAME && !IsLoading();
    };
    if (!driver.WaitUntil(inPlay, 15))
        throw DriverError("the arena's round did not begin; " + DescribeScreen());
}

} // namespace game
