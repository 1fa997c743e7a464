#include <gtest/gtest.h>

#include "core/flow/game_manager.h"
#include "drive/command.h"
#include "engine/scene/time.h"
#include "modes/character/round/character_round.h"
#include "platform/input.h"
#include "support/journey.h"

namespace game {
namespace {

using ArenaStandstillTest = JourneyTest;

// Offline, the game stands still until the connection is back, and so does the round's clock.
TEST_F(ArenaStandstillTest, ARoundWhoseTimeStandsStillIsRefusedRatherThanPlayedForever) {
    StartInLobby(31);
    Tap("btnArena");
    WaitUntil([] { return CharacterRound::Instance() && State() == GameState::IN_GAME && !IsLoading(); });
    Do("service network off");
    WaitUntil([] { return Time::Scale() == 0; }, 60);
    const Json answer = Execute(Game(), "solve");
    EXPECT_FALSE(answer["ok"].Bool());
    EXPECT_TRUE(answer["refused"].BoolOr(false)) << answer.Dump();
    EXPECT_EQ(platform::Input().FindTouch(1), nullptr) << "the solver's fingers are lifted";
}

} // namespace
} // namespace game
