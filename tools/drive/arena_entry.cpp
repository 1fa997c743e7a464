/*
 * Stores the number of wins, presses the lobby's button and waits in two stages, for the round to
 * load and then to begin, throwing with a description of the screen if either takes too long.
 */
#include "drive/arena_entry.h"

#include "core/flow/game_manager.h"
#include "drive/game_view.h"
#include "drive/ui_search.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/character_round.h"
#include "modes/character/round/role_card.h"
#include "platform/input.h"
#include "platform/storage/preferences.h"

namespace game {

void EnterArena(Driver& driver, int won) {
    // Must come before the click, since the count decides which arena is entered. It replaces the
    // stored count and is not put back here.
    platform::Preferences::SetInt(ArenaList::kWonKey, won);
    Click(driver, "btnArena");
    const auto loaded = [] {
        return CharacterRound::Instance() &&
               GameManager::Instance()->CurrentGameState() == GameState::IN_GAME && !IsLoading();
    };
    if (!driver.WaitUntil(loaded, 15))
        throw DriverError("the arena's round did not load; " + DescribeScreen());
    // A key that steers nothing takes the role card away, as any key or finger does.
    if (CharacterRound::Instance()->Card().IsShown()) platform::FeedKey(platform::Key::Space);
    if (!driver.WaitUntil([] { return CharacterRound::Instance() && CharacterRound::Instance()->HasBegun(); },
                          5))
        throw DriverError("the arena's round did not begin; " + DescribeScreen());
}

} // namespace game
