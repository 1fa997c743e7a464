#include <gtest/gtest.h>

#include "core/flow/game_manager.h"
#include "modes/character/round/character_round.h"
#include "support/journey.h"

namespace game {
namespace {

using ArenaWayHomeJourney = JourneyTest;

// The lobby may open the arena before the campaign's levels show the way home, as remote values can set it. A
// round entered from the lobby still leads back there.
TEST_F(ArenaWayHomeJourney, ARoundEnteredFromTheLobbyCanBeLeftBeforeTheCampaignShowsTheWayHome) {
    Do("remote unlock_arena 5");
    Do("remote level_back_home 40");
    StartInLobby(31);
    Tap("btnArena");
    WaitUntil([] { return CharacterRound::Instance() && State() == GameState::IN_GAME && !IsLoading(); });
    Tap("PauseButton");
    Tap("UIPauseIngame/btnHome");
    WaitUntil([] { return State() == GameState::LOBBY && !IsLoading(); }, 20);
    EXPECT_EQ(GameManager::Instance()->GameMode(), GameMode::Campain);
    EXPECT_EQ(CharacterRound::Instance(), nullptr);
}

} // namespace
} // namespace game
