#include <gtest/gtest.h>

#include "core/flow/game_manager.h"
#include "economy/city/city_builder_manager.h"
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

// A test program runs one test after another in its process, and so the game one run after another: each run
// builds its screens again, and goes to a town and back and plays a round and comes home as the first did.
TEST_F(ArenaWayHomeJourney, ASecondRunInTheSameProcessVisitsATownAndAnArenaAndComesHome) {
    const auto cameHome = [] {
        return State() == GameState::LOBBY && !IsLoading() && IsScreenShown("UiMainLobby");
    };
    for (const int run : {1, 2}) {
        SCOPED_TRACE(run);
        StartInLobby(31);
        Tap("btnCity");
        WaitForScreen("MapSelectUI");
        Tap("MapSelectUI/selectBtn");
        WaitUntil([] { return CityBuilderManager::Instance() && !IsLoading(); });
        Tap("BuildingUIControl/backButton");
        WaitUntil(cameHome, 20);
        ClearPopupsUntil();

        Tap("btnArena");
        WaitUntil(
            [] { return CharacterRound::Instance() && State() == GameState::SHOW_ROLE && !IsLoading(); });
        EXPECT_EQ(Do("solve")["result"].String(), "Win");
        WaitForScreen("UiLeaderBoardEndgame");
        Tap("UiLeaderBoardEndgame/btnHome");
        WaitUntil(cameHome, 20);
        EXPECT_EQ(CharacterRound::Instance(), nullptr);
        QuitRun();
    }
}

} // namespace
} // namespace game
